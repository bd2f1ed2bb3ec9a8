/*
 * Passes the command line to LumenvaleMain, whose result becomes the exit status.
 */
#include "app/lumenvale_main.h"

int main(int argc, char **argv)
{
    return LumenvaleMain(argc, argv);
}
