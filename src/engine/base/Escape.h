#pragma once

#include <string>
#include <string_view>

namespace gorvo::engine {

// Text from outside the program (keys, values, file contents, paths) made safe to put in a
// message or a log line: control characters (C0, DEL, C1), line separators and bidirectional
// controls become "\uXXXX" ("\n", "\r", "\t" for the common three) and bytes that are not UTF-8
// become "\xNN", so a terminal never acts on them. Printable UTF-8 passes unchanged.
std::string Escaped(std::string_view text);

// Escaped line by line, keeping the line breaks: for whole messages that are several lines
// on purpose (the log, a command's error output).
std::string EscapedLines(std::string_view text);

// Escaped, with '\' and '"' escaped as well, between double quotes: for quoting a key or a value
// so that where it starts and ends is never in doubt.
std::string Quoted(std::string_view text);

}  // namespace gorvo::engine
