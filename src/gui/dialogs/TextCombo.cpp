/*
 * Keeps a combo box whose item data are the stored texts and whose shown texts may be labels.
 * SetText selects a matching item, or inserts a temporary row 0 for an unknown text; m_bExtra
 * tracks that row so the next SetText or SetItems removes it first.
 */
#include "dialogs/TextCombo.h"

#include <QSignalBlocker>

namespace ferrolens {

CTextCombo::CTextCombo(const QStringList& items, QWidget* parent, const QStringList& labels) : QComboBox(parent)
{
    SetItems(items, labels);
}

void CTextCombo::SetItems(const QStringList& items, const QStringList& labels)
{
    // The current text is read before clearing and set again afterwards, so a new item list keeps
    // the choice where it can.
    const QString text = Text();
    const QSignalBlocker blocker(this);
    m_items = items;
    m_bExtra = false;
    clear();
    for (qsizetype i = 0; i < items.size(); ++i)
        addItem(i < labels.size() ? labels[i] : items[i], items[i]);
    SetText(text);
}

QString CTextCombo::ExtraLabel(const QString& text) const
{
    // A stored text that differs from an item only in case ("Left") reads as that item in
    // the user's language; untranslated, it shows as stored.
    for (int i = 0; i < count(); ++i)
        if (itemData(i).toString().compare(text, Qt::CaseInsensitive) == 0 && itemText(i) != itemData(i).toString())
            return itemText(i);
    return text;
}

QString CTextCombo::Text() const
{
    const QVariant item = currentData();
    return item.isValid() ? item.toString() : currentText();
}

void CTextCombo::SetText(const QString& text)
{
    if (m_bExtra) {
        const QSignalBlocker blocker(this);
        removeItem(0);
        m_bExtra = false;
    }
    // indexOf gives a valid row number only because any extra row was removed just above.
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
        insertItem(0, ExtraLabel(text), text);
        m_bExtra = true;
    }
    setCurrentIndex(0);
}

}  // namespace ferrolens
