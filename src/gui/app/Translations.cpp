#include "app/Translations.h"

#include "text/UiText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ferrolens {
namespace {

// The core's texts (chart titles, printed labels, code texts, file messages) go through Qt's
// translators from now on; until a translator is installed they stay as written.
void InstallUiTextTranslator()
{
    SetUiTextTranslator([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
}

}  // namespace

bool InstallChineseTranslation(QCoreApplication& application)
{
    InstallUiTextTranslator();
    // Dates, calendars and Qt's own texts follow the edition, not the desktop's language.
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* qt = new QTranslator(&application);
    if (qt->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto* ours = new QTranslator(&application);
    if (!ours->load(QStringLiteral(":/i18n/ferrolens_zh_CN.qm"))) {
        delete ours;
        return false;
    }
    QCoreApplication::installTranslator(ours);
    return true;
}

}  // namespace ferrolens
