// The runner executable: boots the start scene and drives frames headless.
#include "app/Driver.h"

int main(int argc, char** argv) { return RunDriver(argc, argv); }
