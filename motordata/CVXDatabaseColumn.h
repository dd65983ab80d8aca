#ifndef CVXDATABASECOLUMN_H
#define CVXDATABASECOLUMN_H

// The description of one column of a record database: its index and title,
// three numbers and a flag for its presentation, the choices it offers and
// two further texts.

#include <QString>
#include <QStringList>

class CVXDatabaseColumn
{
public:
    CVXDatabaseColumn() = default;
    // The choices are copied when given and not empty.
    CVXDatabaseColumn(int index, const QString& title, int value1, int value2, int value3,
                      QStringList* choices, bool flag);

    int m_nIndex = 0;
    QString m_Title;
    int m_nValue1 = 0;
    int m_nValue2 = 0;
    int m_nValue3 = 24;
    bool m_bFlag = false;
    QStringList m_Choices;
    QString m_Text1;
    QString m_Text2;
};

#endif // CVXDATABASECOLUMN_H
