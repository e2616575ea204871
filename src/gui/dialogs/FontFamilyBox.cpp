/*
 * Collects the installed font families in two sorted groups and offers them in a text combo that
 * is kept narrow.
 */
#include "dialogs/FontFamilyBox.h"

#include <QFontDatabase>

#include <algorithm>

namespace ferrolens {

QStringList InstalledFontFamilies()
{
    QStringList chinese;
    QStringList others;
    for (const QString& family : QFontDatabase::families()) {
        // Private families are internal to the system and are left out of the choice.
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
        const bool bChinese = systems.contains(QFontDatabase::SimplifiedChinese) ||
                              systems.contains(QFontDatabase::TraditionalChinese);
        (bChinese ? chinese : others) << family;
    }
    // Case is ignored, so "arial" sorts before "Batang" instead of after every capitalised name.
    const auto byName = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    std::sort(chinese.begin(), chinese.end(), byName);
    std::sort(others.begin(), others.end(), byName);
    return chinese + others;
}

CFontFamilyBox::CFontFamilyBox(QWidget* parent) : CTextCombo(InstalledFontFamilies(), parent)
{
    // Long family names should not widen the pages.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With the minimum-contents policy the box is sized for 16 characters, whatever the length of
    // the longest family name.
    setMinimumContentsLength(16);
}

}  // namespace ferrolens
