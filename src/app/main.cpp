#include "app/ui/GuardedApplication.h"
#include "app/ui/StartUp.h"

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    return StartUp::run(app);
}
