#include "dialogs/TextCombo.h"

#include <QSignalBlocker>

namespace ferrolens {

CTextCombo::CTextCombo(const QStringList& items, QWidget* parent) : QComboBox(parent)
{
    SetItems(items);
}

void CTextCombo::SetItems(const QStringList& items)
{
    const QString text = currentText();
    const QSignalBlocker blocker(this);
    m_items = items;
    m_bExtra = false;
    clear();
    addItems(items);
    SetText(text);
}

void CTextCombo::SetText(const QString& text)
{
    if (m_bExtra) {
        const QSignalBlocker blocker(this);
        removeItem(0);
        m_bExtra = false;
    }
    const int nIndex = m_items.indexOf(text);
    if (nIndex >= 0) {
        setCurrentIndex(nIndex);
        return;
    }
    if (text.isEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    {
        const QSignalBlocker blocker(this);
        insertItem(0, text);
        m_bExtra = true;
    }
    setCurrentIndex(0);
}

}  // namespace ferrolens
