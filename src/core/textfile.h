// Data files are Windows-1252 text with CR LF line ends; inside the program text is UTF-8.
// This module converts at the file boundary and writes files safely (temporary file + rename).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelo {

std::string cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string utf8ToCp1252(std::string_view utf8);

// Result of reading a text file: ok, or a message naming the file.
struct TextFile {
    bool ok = false;
    std::string error;               // empty when ok
    std::vector<std::string> lines;  // UTF-8, without line ends
};

// Reads a cp1252 file and splits it into lines at CR LF, LF or a lone CR.
// A last line without a line end counts; an empty file has no lines.
TextFile readTextFile(const std::string& path);
// Splits already-read bytes the same way (no code-page conversion).
std::vector<std::string> splitLines(std::string_view bytes);

// Reads a whole file as bytes; false when it cannot be opened.
bool readBytes(const std::string& path, std::string& out);

// Writes the lines as cp1252, each ended by CR LF, through a temporary file in the same
// folder that is renamed over the target only when everything was written. On failure the
// old file stays as it was, no temporary file is left, and `error` says why.
bool writeTextFileAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string& error);
// The same for bytes already encoded.
bool writeBytesAtomic(const std::string& path, std::string_view bytes, std::string& error);

bool fileExists(const std::string& path);

// Joins a folder and a file name with '/'.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace kelo
