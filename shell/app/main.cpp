/*
 * Process entry point; all the work happens in run, whose result becomes the exit status.
 */
#include "app/run_sequence.hpp"

int main(int argc, char** argv) { return tomewright::app::run(argc, argv); }
