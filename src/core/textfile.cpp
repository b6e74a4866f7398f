#include "core/textfile.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kelo {

namespace {
// Unicode code points of the bytes 0x80..0x9F in Windows-1252 (0 = undefined).
const char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
}  // namespace

// True when the bytes form valid UTF-8 (overlong forms and surrogates refused).
bool gueltigesUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int folge = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            folge = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            folge = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            folge = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<size_t>(folge) >= s.size()) return false;
        for (int j = 1; j <= folge; ++j) {
            const unsigned char d = static_cast<unsigned char>(s[i + static_cast<size_t>(j)]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[folge] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<size_t>(folge) + 1;
    }
    return true;
}

std::string utf8OderCp1252(std::string_view bytes) {
    return gueltigesUtf8(bytes) ? std::string(bytes) : cp1252ToUtf8(bytes);
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0xA0) {
            char32_t cp = kHigh[c - 0x80];
            appendUtf8(out, cp ? cp : c);  // undefined bytes keep their C1 code point
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

std::string utf8ToCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        size_t len;
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
        else { out.push_back('?'); ++i; continue; }
        if (i + len > s.size()) { out.push_back('?'); break; }
        bool bad = false;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) { bad = true; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (bad) { out.push_back('?'); ++i; continue; }
        i += len;
        // The five bytes without a character (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for their
        // C1 code points, as the reader gives them, so every byte sequence survives the trip.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) ||
            (cp >= 0x80 && cp < 0xA0 && kHigh[cp - 0x80] == 0)) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == cp) { mapped = static_cast<char>(0x80 + k); break; }
        out.push_back(mapped);
    }
    return out;
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(bytes.substr(start, i - start));
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

bool readBytes(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

TextFile readTextFile(const std::string& path) {
    TextFile tf;
    std::string bytes;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !readBytes(path, bytes)) {
        tf.error = "cannot open " + path;
        return tf;
    }
    tf.lines = splitLines(bytes);
    for (auto& l : tf.lines) l = cp1252ToUtf8(l);
    tf.ok = true;
    return tf;
}

namespace {

// The longest file name the usual file systems take, in bytes.
constexpr size_t kNameMax = 255;

// A name of the temporary file beside `ziel`: ".<name>.<six random letters or digits>",
// the name shortened (at a character boundary) so that the whole stays a valid name.
std::string tempName(const std::string& ziel) {
    static const char kZeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 zufall = [] {
        std::random_device rd;
        const uint64_t zeit = static_cast<uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        return std::mt19937_64((static_cast<uint64_t>(rd()) << 32) ^ rd() ^ zeit ^
                               static_cast<uint64_t>(::getpid()));
    }();
    const size_t schnitt = ziel.find_last_of('/');
    const std::string ordner = schnitt == std::string::npos ? std::string() : ziel.substr(0, schnitt + 1);
    std::string name = schnitt == std::string::npos ? ziel : ziel.substr(schnitt + 1);
    const size_t platz = kNameMax - 8;  // the dot before, the dot and six characters after
    if (name.size() > platz) {
        size_t n = platz;
        while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
        name.resize(n);
    }
    std::string tmp = ordner + "." + name + ".";
    for (int i = 0; i < 6; ++i) tmp += kZeichen[zufall() % (sizeof(kZeichen) - 1)];
    return tmp;
}

// Makes the rename itself last: the folder's entry is flushed too (a failure here loses
// nothing, the file is already in its place).
void ordnerSichern(const std::string& ziel) {
    const size_t schnitt = ziel.find_last_of('/');
    const std::string ordner = schnitt == std::string::npos ? std::string(".")
                               : schnitt == 0               ? std::string("/")
                                                            : ziel.substr(0, schnitt);
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SichereDatei::SichereDatei(std::string ziel) : ziel_(std::move(ziel)) {}

SichereDatei::~SichereDatei() { scheitern(0); }

bool SichereDatei::scheitern(int ursache) {
    if (ursache != 0) ursache_ = ursache;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    return false;
}

bool SichereDatei::oeffnen() {
    if (fd_ >= 0) return true;
    ursache_ = 0;
    // A file that is replaced keeps who may read it: the new one starts private (0600, before
    // any byte is in it) and then gets the old one's owner, group and permission bits. A new
    // file gets the usual mode, 0666 less the umask, from the system itself.
    struct stat alt {};
    const bool ersetzt = ::stat(ziel_.c_str(), &alt) == 0 && S_ISREG(alt.st_mode);
    // A name another program took in the meantime is no failure: the next one is tried.
    for (int versuch = 0; versuch < 100; ++versuch) {
        const std::string tmp = tempName(ziel_);
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ersetzt ? 0600 : 0666);
        if (fd >= 0) {
            fd_ = fd;
            temp_ = tmp;
            return !ersetzt || rechteUebernehmen(alt);
        }
        if (errno != EEXIST) return scheitern(errno);
    }
    return scheitern(EEXIST);
}

bool SichereDatei::rechteUebernehmen(const struct stat& alt) {
    // Owner and group where the process may set them (root both, the owner a group of his
    // own); else the new file stays ours, with the same bits. The owner goes first: a change
    // of owner may clear bits that the mode then sets.
    if (::fchown(fd_, alt.st_uid, alt.st_gid) != 0) (void)::fchown(fd_, static_cast<uid_t>(-1), alt.st_gid);
    // Only the read, write and execute bits: the set-id and sticky bits belong to the old
    // content, not to what replaces it.
    if (::fchmod(fd_, alt.st_mode & 0777) != 0) return scheitern(errno);
    return true;
}

bool SichereDatei::schreiben(std::string_view bytes) {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return scheitern(errno);
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool SichereDatei::abschliessen() {
    if (fd_ < 0) return false;
    if (::fsync(fd_) != 0) return scheitern(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return scheitern(errno);
    if (std::rename(temp_.c_str(), ziel_.c_str()) != 0) return scheitern(errno);
    temp_.clear();
    ordnerSichern(ziel_);
    return true;
}

bool writeBytesAtomic(const std::string& path, std::string_view bytes, std::string& error,
                      int* ursache) {
    SichereDatei datei(path);
    if (datei.oeffnen() && datei.schreiben(bytes) && datei.abschliessen()) return true;
    error = "cannot write " + path + ": " + std::strerror(datei.ursache());
    if (ursache) *ursache = datei.ursache();
    return false;
}

std::string schreibgrund(int ursache, bool englisch) {
    switch (ursache) {
        case EACCES:
        case EPERM:
            return englisch ? "You have no permission to write there."
                            : "Sie haben keine Berechtigung, dort zu schreiben.";
        case ENOENT:
        case ENOTDIR:
            return englisch ? "The folder does not exist." : "Der Ordner existiert nicht.";
        case EISDIR:
            return englisch ? "A folder of that name is already there."
                            : "Dort gibt es bereits einen Ordner dieses Namens.";
        case ENOSPC:
        case EDQUOT:
            return englisch ? "The disk is full." : "Der Datenträger ist voll.";
        case EROFS:
            return englisch ? "The disk is read-only." : "Der Datenträger ist schreibgeschützt.";
        case EFBIG:
            return englisch ? "The file would be larger than allowed here."
                            : "Die Datei wäre größer als hier erlaubt.";
        default:
            return std::strerror(ursache);
    }
}

std::string schreibfehlerZeilen(const std::string& pfad, int ursache, bool englisch) {
    if (ursache == 0) return pfad;
    return pfad + "\r\n" + schreibgrund(ursache, englisch);
}

bool writeTextFileAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string& error, int* ursache) {
    std::string bytes;
    for (const auto& l : lines) {
        bytes += utf8ToCp1252(l);
        bytes += "\r\n";
    }
    return writeBytesAtomic(path, bytes, error, ursache);
}

void dateigrenzeAlsFehler() { std::signal(SIGXFSZ, SIG_IGN); }

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace kelo
