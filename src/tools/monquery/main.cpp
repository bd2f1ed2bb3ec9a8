/*
 * Runs the tool on standard output and returns its exit code.
 */
#include "tools/monquery/monquery.h"

#include <iostream>

int main(int argc, char **argv)
{
    Monquery tool(std::cout);
    return tool.run(argc, argv);
}
