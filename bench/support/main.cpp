/*
 * Runs every measurement that static objects registered before main began.
 */
#include "bench/support/target.h"

int main() {
    Rungs::Bench::RunAll();
}
