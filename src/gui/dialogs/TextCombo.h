#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace ferrolens {

// A drop-down list of fixed items that can also show a stored text that is none of them: such
// a text is shown as an extra item at the top, so it survives the dialog unchanged unless
// the user picks another item. Items may be shown under labels of their own (their words in
// the user's language); the texts set and read are always the items.
class CTextCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CTextCombo(const QStringList& items = {}, QWidget* parent = nullptr, const QStringList& labels = {});

    // `labels`, when given, holds one label per item.
    void SetItems(const QStringList& items, const QStringList& labels = {});
    const QStringList& Items() const { return m_items; }

    void SetText(const QString& text);
    // The chosen item, or the stored text shown as the extra item.
    QString Text() const;
    // The stored text shown is not one of the items.
    bool ShowsExtraText() const { return m_bExtra; }

private:
    QString ExtraLabel(const QString& text) const;

    QStringList m_items;
    bool m_bExtra = false;
};

}  // namespace ferrolens
