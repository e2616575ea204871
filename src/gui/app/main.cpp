// Ferrolens_E and Ferrolens_C: the English and the Chinese edition of the analysis program,
// built from the same sources; the Chinese one is compiled with FERROLENS_EDITION_CHINESE.
#include "app/Edition.h"
#include "app/FerrolensApp.h"

int main(int argc, char** argv)
{
#ifdef FERROLENS_EDITION_CHINESE
    ferrolens::SetCurrentEdition(ferrolens::EEdition::Chinese);
#else
    ferrolens::SetCurrentEdition(ferrolens::EEdition::English);
#endif
    ferrolens::CFerrolensApp application(argc, argv);
    return application.Run();
}
