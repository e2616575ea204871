// Ferrolens_E: the English edition of the analysis program.
#include "app/FerrolensApp.h"

int main(int argc, char** argv)
{
    ferrolens::CFerrolensApp application(argc, argv);
    return application.Run();
}
