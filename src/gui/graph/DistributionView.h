#pragma once

#include "analysis/CoverDistribution.h"
#include "app/Workspace.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;

namespace ferrolens {

class CHistogramChart;

// The "Distribution" page of the graph area: how the cover of the shown member's direction,
// or of its whole class over all open files, is spread against the allowed window, with the
// figures of the spread below the histogram.
class CDistributionView : public QWidget {
    Q_OBJECT
public:
    // The entries of the scope box.
    enum EScope { ScopeX, ScopeY, ScopeClass };

    explicit CDistributionView(CWorkspace& workspace, QWidget* parent = nullptr);

    // The member (and the line chosen in the tree) the graph window shows. Another member or
    // line brings its direction as the graph window plots it, unless the class is being looked at.
    void ShowMember(int nFileIndex, int nGJIndex, int nLineIndex);

    EScope Scope() const;
    void SetScope(EScope eScope);

    const St_CoverDistribution& Figures() const { return m_figures; }
    CHistogramChart& Chart() const { return *m_chart; }
    QComboBox* ScopeBox() const { return m_scope; }
    // The figures under the histogram as shown, one after the other ("" without points).
    QString FiguresText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Counts anew from the data (only while shown: a hidden page waits until it is shown).
    void Rebuild();

    CWorkspace& m_workspace;
    St_ShownMember m_shown;
    int m_nLineIndex = -1;
    bool m_bStale = true;
    St_CoverDistribution m_figures;
    QComboBox* m_scope = nullptr;
    CHistogramChart* m_chart = nullptr;
    QWidget* m_figuresPanel = nullptr;
    std::vector<QLabel*> m_figureLabels;  // two rows of four, each figure on one line
};

}  // namespace ferrolens
