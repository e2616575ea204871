// Ferrolens_E and Ferrolens_C: the English and the Chinese edition of the analysis program,
// built from this one file; the Chinese one is compiled with FERROLENS_EDITION_CHINESE.
#include "app/Edition.h"
#include "app/FerrolensApp.h"

#ifdef FERROLENS_EDITION_CHINESE
#include "app/Translations.h"

#include <QtGlobal>
#endif

int main(int argc, char** argv)
{
#ifdef FERROLENS_EDITION_CHINESE
    ferrolens::SetCurrentEdition(ferrolens::EEdition::Chinese);
#else
    ferrolens::SetCurrentEdition(ferrolens::EEdition::English);
#endif
    ferrolens::CFerrolensApp application(argc, argv);
#ifdef FERROLENS_EDITION_CHINESE
    if (!ferrolens::InstallChineseTranslation(*QCoreApplication::instance()))
        qWarning("The Chinese translation could not be loaded: the texts stay English.");
#endif
    return application.Run();
}
