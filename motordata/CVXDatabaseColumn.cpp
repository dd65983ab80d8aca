/*
 * Fills a column description from the constructor's arguments; both texts stay empty.
 */
#include "CVXDatabaseColumn.h"

CVXDatabaseColumn::CVXDatabaseColumn(int index, const QString& title, int value1, int value2, int value3,
                                     QStringList* choices, bool flag)
    : m_nIndex(index)
    , m_Title(title)
    , m_nValue1(value1)
    , m_nValue2(value2)
    , m_nValue3(value3)
    , m_bFlag(flag)
{
    // A null or empty list leaves m_Choices empty.
    if (choices && !choices->isEmpty())
        m_Choices = *choices;
}
