/*
 * Answers each line of standard input with one flushed line of JSON, until a command quits the
 * driver or the input ends. Exceptions that escape end the program with a message on standard
 * error.
 */
#include <cstdlib>
#include <iostream>

#include "tools/drive/protocol.h"

int main(int argc, char** argv) try {
    using namespace Rungs;
    Driver driver(ParseDriverArguments(std::vector<std::string>(argv + 1, argv + argc)));
    for (std::string command; !driver.HasQuit() && std::getline(std::cin, command);)
        std::cout << Answer(driver, command) << std::endl;
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "rungs-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
