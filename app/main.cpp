/*
 * Hands the command line to RunApplication and returns its result as the exit code.
 */
#include "app/application.h"

int main(int argc, char** argv) {
    return kalorium::RunApplication(argc, argv);
}
