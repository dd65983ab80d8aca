#ifndef UIUSERDATA_H
#define UIUSERDATA_H

// A plain holder of one pointer to a program variable of a binder type, for
// code that only needs to know which variable a record stands for.

#include <QColor>
#include <QFont>
#include <QString>

class ZelColor;
class ZelCoordinate;
class ZelFontSpec;

class UIUserData
{
public:
    UIUserData() = default;
    explicit UIUserData(QString* value) : m_pValue(value) {}
    explicit UIUserData(double* value) : m_pValue(value) {}
    explicit UIUserData(int* value) : m_pValue(value) {}
    explicit UIUserData(long* value) : m_pValue(value) {}
    explicit UIUserData(bool* value) : m_pValue(value) {}
    explicit UIUserData(QColor* value) : m_pValue(value) {}
    explicit UIUserData(QFont* value) : m_pValue(value) {}
    explicit UIUserData(ZelColor* value);
    explicit UIUserData(ZelFontSpec* value);
    explicit UIUserData(ZelCoordinate* value);

    // True when p is the kept pointer.
    bool matches(void* p) const { return p == m_pValue; }

private:
    void* m_pValue = nullptr; // not owned
};

#endif // UIUSERDATA_H
