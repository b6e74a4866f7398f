// Data files are Windows-1252 text with CR LF line ends; inside the program text is UTF-8.
// This module converts at the file boundary and writes files safely (temporary file + rename).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace kelo {

// The five bytes without a character (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081, U+008D,
// U+008F, U+0090 and U+009D and back again, so that every byte sequence round-trips.
std::string cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string utf8ToCp1252(std::string_view utf8);
// True when the bytes form valid UTF-8 (overlong forms and surrogates refused).
bool gueltigesUtf8(std::string_view bytes);
// Bytes of a foreign text or a file name as UTF-8: the bytes themselves when they are valid
// UTF-8, else read as cp1252 (a name copied from another system).
std::string utf8OderCp1252(std::string_view bytes);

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

// A file written in one piece. The bytes go into a new file of a unique name beside the
// target, created exclusively, so that no file of the user's is ever opened or replaced on
// the way; it replaces the target only when everything was written and flushed to the disk.
// On every failure, and when it is dropped before `abschliessen`, the target keeps its old
// content and the temporary file is removed. `ursache` is the errno of the failing call.
// A file that is replaced keeps its permission bits and, where the process may set them, its
// owner and group; the temporary file never lets more people read than the target will. A new
// file gets the usual mode (0666 less the umask).
class SichereDatei {
public:
    explicit SichereDatei(std::string ziel);
    ~SichereDatei();
    SichereDatei(const SichereDatei&) = delete;
    SichereDatei& operator=(const SichereDatei&) = delete;

    bool oeffnen();                          // creates the temporary file
    bool schreiben(std::string_view bytes);  // appends to it
    bool abschliessen();                     // puts it in the target's place
    int ursache() const { return ursache_; }
    const std::string& ziel() const { return ziel_; }

private:
    bool scheitern(int ursache);
    bool rechteUebernehmen(const struct stat& alt);
    std::string ziel_, temp_;
    int fd_ = -1;
    int ursache_ = 0;
};

// Writes the lines as cp1252, each ended by CR LF, through a SichereDatei. On failure the old
// file stays as it was, no temporary file is left, `error` says why for a log and `ursache`
// (when given) receives the errno of the failure.
bool writeTextFileAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string& error, int* ursache = nullptr);
// The same for bytes already encoded.
bool writeBytesAtomic(const std::string& path, std::string_view bytes, std::string& error,
                      int* ursache = nullptr);

// Why a file could not be written, in the run's language: texts of our own for the common
// causes (no permission, no such folder, a folder of that name, disk full, read-only, larger
// than the file-size limit), the system's text for any other errno.
std::string schreibgrund(int ursache, bool englisch);
// What a failure message says after its caption: the file, then on the next line why.
// Without an errno (0) only the file.
std::string schreibfehlerZeilen(const std::string& pfad, int ursache, bool englisch);

// A write past the process's file-size limit (ulimit -f) would end the process with SIGXFSZ:
// after this call it fails with EFBIG instead, and the save reports it like any other failure.
// For the whole process; called once at start-up.
void dateigrenzeAlsFehler();

bool fileExists(const std::string& path);

// Joins a folder and a file name with '/'.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace kelo
