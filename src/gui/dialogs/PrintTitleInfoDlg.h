#pragma once

#include "app/Prompts.h"
#include "settings/SettingsGroups.h"

#include <QStringList>
#include <QWidget>

class QListWidget;

namespace ferrolens {

class CFontFamilyBox;
class CSpinEdit;

// Tab "header information " of the print settings: the items of the title table of a printed
// page, in order, and the table's font. It edits the print settings dialog's working copy.
class CPrintTitleInfoDlg : public QWidget {
    Q_OBJECT
public:
    CPrintTitleInfoDlg(St_PrintSetInfo& info, CPrompts& prompts, QWidget* parent = nullptr);

    // Every item the title table can hold, as offered.
    static QStringList OptionItems();
    // What "Add all" puts into the table.
    static QStringList AllTitleItems();

    // Shows the working copy's values.
    void ShowInfo();

    void Add();
    void AddAll();
    void MoveUp();
    void MoveDown();
    void Delete();
    void Clear();

private:
    void SwapContentRows(int nRow, int nOther);
    void StoreContent();

    St_PrintSetInfo& m_info;
    CPrompts& m_prompts;
    bool m_bShowing = false;

    QListWidget* m_pOptions = nullptr;
    QListWidget* m_pContent = nullptr;
    CFontFamilyBox* m_pFont = nullptr;
    CSpinEdit* m_pFontSize = nullptr;
};

}  // namespace ferrolens
