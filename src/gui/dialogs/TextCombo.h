#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace ferrolens {

// A drop-down list of fixed items that can also show a stored text that is none of them: such
// a text is shown as an extra item at the top, so it survives the dialog unchanged unless
// the user picks another item.
class CTextCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CTextCombo(const QStringList& items = {}, QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    const QStringList& Items() const { return m_items; }

    void SetText(const QString& text);
    QString Text() const { return currentText(); }
    // The stored text shown is not one of the items.
    bool ShowsExtraText() const { return m_bExtra; }

private:
    QStringList m_items;
    bool m_bExtra = false;
};

}  // namespace ferrolens
