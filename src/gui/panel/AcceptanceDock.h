#pragma once

#include "analysis/LotAcceptance.h"

#include <QDockWidget>

class QLabel;
class QTableWidget;
class QTreeWidget;

namespace ferrolens {

class CWorkspace;

// The lot acceptance of every open file together: one row per member class with its verdict,
// and for the selected class its members with the points outside their window.
class CAcceptanceDock : public QDockWidget {
    Q_OBJECT
public:
    // The verdict comes right after the class, so a narrow dock still shows it.
    enum EColumn { ColClass, ColVerdict, ColMembers, ColPoints, ColInside, ColRate, ColBeyond, ColumnCount };

    explicit CAcceptanceDock(CWorkspace& workspace, QWidget* parent = nullptr);

    // Judges the lot anew from the shared center (all open files) and keeps the selected class.
    void Refresh();

    const LotAcceptance& Lots() const { return m_lots; }
    QTableWidget* Classes() const { return m_classes; }
    QTreeWidget* Members() const { return m_members; }
    QLabel* ResampleNote() const { return m_note; }

private:
    void ShowClassMembers();

    CWorkspace& m_workspace;
    LotAcceptance m_lots = EmptyLotAcceptance();
    QTableWidget* m_classes = nullptr;
    QLabel* m_note = nullptr;
    QTreeWidget* m_members = nullptr;
};

}  // namespace ferrolens
