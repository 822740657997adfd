/*
 * Runs a shell command to its end and returns its merged output, where success means that it
 * started and exited with status zero.
 */
#pragma once

#include <cstdio>
#include <string>

struct CommandResult {
    bool succeeded = false;
    std::string output;  ///< Standard output and standard error together.
};

inline CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    for (int c; (c = std::fgetc(pipe)) != EOF;) result.output += char(c);
    result.succeeded = pclose(pipe) == 0;
    return result;
}
