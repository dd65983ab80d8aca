#ifndef CENGINESORTER_H
#define CENGINESORTER_H

// Orders a list of motors by up to two element keys (element indexes of the motor's table),
// ascending or descending, comparing the members generically through the element-table
// interface. The motor database's sort runs through it.

#include <QList>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

class CEngine;

class CEngineSorter
{
public:
    // A negative key stands for "none".
    CEngineSorter(int primaryKey, int secondaryKey, bool ascending);

    // Sorts the list in place; the motors stay the same objects. False, and nothing changes,
    // when the list is empty, there is no primary key, or a key lies past the motor's table.
    bool Sort(QList<CEngine*>& engines) const;

    // Whether a may stand before b. The secondary key decides only between motors whose
    // primary values compare equal (or cannot be compared).
    bool InSortOrder(CEngine* a, CEngine* b) const;

    // 1 when a > b, 0 when equal, -1 otherwise (also when either real is NaN), on two members of
    // the given element data type; 0 for a type that is not compared or a null member.
    static int CompareElement(const void* a, const void* b, int dataType);

    // Replaces code by a form that orders fractional classes before whole ones and short
    // codes by their number: "C6-5" gives "1.00C000006-5", "1/2A3-2T" gives "0.50A00003-2T".
    static void PrepEngineCodeForSort(QString& code);

    // Every motor's manufacturer becomes name; a null or empty name changes nothing.
    static void SetMfgNames(QList<CEngine*>& engines, const QString& name);

    // Stable merge sort on "may stand before": never reads past the range whatever the
    // predicate answers, at most about n log2 n calls.
    template <class T, class MayPrecede>
    static void MergeSort(std::vector<T>& items, MayPrecede mayPrecede);

private:
    struct Entry
    {
        CEngine* engine;
        QString sortCode; // the code's sort form, when the primary key is the code
    };

    bool keysValid() const;
    Entry makeEntry(CEngine* engine) const;
    bool entriesInOrder(const Entry& a, const Entry& b) const;
    // The comparison of one key's values of a and b; the code's sort form is not applied.
    int compareKey(CEngine* a, CEngine* b, int key) const;

    int m_nPrimaryKey;
    int m_nSecondaryKey;
    bool m_bAscending;
    int m_nCodeKey;
    int m_nTypeKey;
};

template <class T, class MayPrecede>
void CEngineSorter::MergeSort(std::vector<T>& items, MayPrecede mayPrecede)
{
    const std::size_t n = items.size();
    if (n < 2)
        return;
    std::vector<T> buffer(n);
    std::vector<T>* from = &items;
    std::vector<T>* to = &buffer;
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t left = 0; left < n; left += 2 * width) {
            const std::size_t mid = std::min(left + width, n);
            const std::size_t right = std::min(left + 2 * width, n);
            std::size_t i = left;
            std::size_t j = mid;
            std::size_t k = left;
            // The left run wins unless the right entry must come first: equal entries keep
            // their order.
            while (i < mid && j < right) {
                if (mayPrecede((*from)[i], (*from)[j]))
                    (*to)[k++] = std::move((*from)[i++]);
                else
                    (*to)[k++] = std::move((*from)[j++]);
            }
            while (i < mid)
                (*to)[k++] = std::move((*from)[i++]);
            while (j < right)
                (*to)[k++] = std::move((*from)[j++]);
        }
        std::swap(from, to);
    }
    if (from != &items)
        items.swap(buffer);
}

#endif // CENGINESORTER_H
