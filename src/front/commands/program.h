#pragma once

// The program: the command line read, then the report painted (of the host or of a
// described machine) and saved where asked, or another command. What it asks of the
// operating system, each front end answers (system.h).
namespace orv::commands {

// Returns the exit status: 0 painted; 1 an output could not be written; 2 a bad command
// line or profile; 1 also where memory ran out (one line says so). A fatal error of the
// report ends the program with its error number.
int run_program(int argc, char* argv[]);

}  // namespace orv::commands
