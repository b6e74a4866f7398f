#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <limits>
#include <memory>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/numbers.h"
#include "core/textfile.h"
#include "fixtures.h"

using namespace kelo;

TEST(Numbers, RoundHalfEven) {
    struct { double in; int out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.6, -1}};
    for (auto c : cases) EXPECT_EQ(roundHalfEven32(c.in), c.out) << c.in;
    EXPECT_EQ(roundHalfEven16(1e9), 32767);
    EXPECT_EQ(roundHalfEven16(-1e9), -32768);
}

TEST(Numbers, FormatPattern) {
    struct { double v; const char* pat; char sep; const char* out; } cases[] = {
        {10.0f, "#0.0", '.', "10.0"},
        {160.0f, "#0.0", ',', "160,0"},
        {22.88f, "0.0", '.', "22.9"},
        {0.25, "0.0", '.', "0.3"},       // halves away from zero
        {-0.25, "0.0", '.', "-0.3"},
        {0.125, "0.00", '.', "0.13"},
        {1.42f, "0.00", '.', "1.42"},
        {0.58f, "0.00", '.', "0.58"},
        {0.0, "#0.0", '.', "0.0"},
        {0.04, "##0.0", '.', "0.0"},
        {-0.04, "0.0", '.', "0.0"},      // no minus sign on a zero result
        {1234.5, "####0", '.', "1235"},
        {2.5, "##0", '.', "3"},
        {99.96, "#0.0", '.', "100.0"},
        {0.5, "#0.0", '.', "0.5"},
        {5.0, "0", '.', "5"},
    };
    for (auto c : cases)
        EXPECT_EQ(formatPattern(c.v, c.pat, c.sep), c.out) << c.v << " " << c.pat;
    // A single whose binary value lies just below a half still rounds as its decimal form.
    EXPECT_EQ(formatSingle(0.45f, "0.0"), "0.5");
    EXPECT_EQ(formatSingle(2.675f, "0.00"), "2.68");
}

TEST(Numbers, FormatPatternShowsADashForValuesThatAreNotFinite) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double v : {inf, -inf, nan})
        for (const char* pat : {"0.0", "#0.0", "##0", "0.00", "####0"}) {
            EXPECT_EQ(formatPattern(v, pat, ','), "-") << v << " " << pat;
            EXPECT_EQ(formatSingle(static_cast<float>(v), pat), "-") << v << " " << pat;
        }
    // The largest finite values still show as numbers.
    EXPECT_EQ(formatSingle(std::numeric_limits<float>::max(), "0"), "340282300000000000000000000000000000000");
}

TEST(Numbers, DataNumberForm) {
    struct { double v; const char* out; } cases[] = {
        {0.5, " .5"}, {-1.25, "-1.25"}, {12, " 12"}, {0, " 0"}, {-0.5, "-.5"},
        {0.2f, " .2"}, {1.42f, " 1.42"}, {10.0f, " 10"}, {5.2f, " 5.2"},
        {0.0001, " .0001"}, {123456.7, " 123456.7"}, {1.0 / 3.0, " .3333333"},
        {12345678.0, " 1.234568E+07"}, {0.00001, " 1E-05"}, {-49.75f, "-49.75"},
    };
    for (auto c : cases) EXPECT_EQ(dataNumber(c.v), c.out) << c.v;
    EXPECT_EQ(dataNumber(int16_t(3)), " 3");
    EXPECT_EQ(dataNumber(int16_t(-3)), "-3");
}

TEST(Numbers, LenientReader) {
    struct { const char* in; double out; size_t used; } cases[] = {
        {"  123.4", 123.4, 7}, {"  123.", 123.0, 6}, {" .5", 0.5, 3}, {"-0.4", -0.4, 4},
        {"abc", 0.0, 0}, {"", 0.0, 0}, {"12,5", 12.0, 2}, {" 1E-05", 1e-5, 6},
        {"7e", 7.0, 1}, {"\t-3 4", -3.0, 3}, {"+2", 2.0, 2}, {"-", 0.0, 0}, {".", 0.0, 0},
        {" 49.751234", 49.751234, 10},
    };
    for (auto c : cases) {
        size_t used = 99;
        EXPECT_DOUBLE_EQ(readNumber(c.in, &used), c.out) << c.in;
        EXPECT_EQ(used, c.used) << c.in;
    }
}

TEST(TextFile, Cp1252RoundTrip) {
    std::string utf8 = "Längengrad: würzburg ß € Ä ÖÜ";
    std::string cp = utf8ToCp1252(utf8);
    EXPECT_EQ(cp.size(), std::string("Längengrad: würzburg ß € Ä ÖÜ").size() - 8);
    EXPECT_EQ(static_cast<unsigned char>(cp[1]), 0xE4);  // ä
    EXPECT_EQ(cp1252ToUtf8(cp), utf8);
}

TEST(TextFile, EveryByteSequenceRoundTripsThroughUtf8) {
    // The five bytes without a character in the code page: a climate file name holding one
    // must be saved back under the same bytes, not as '?'.
    const std::string undefiniert = "a\x81" "b\x8D" "c\x8F" "d\x90" "e\x9D.met";
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(cp1252ToUtf8("\x9D"), "\xC2\x9D");
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(undefiniert)), undefiniert);
    std::string alle;
    for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(alle)), alle);
    // The C1 code points whose bytes carry characters (U+0080 is not the euro sign) stay
    // unmappable.
    EXPECT_EQ(utf8ToCp1252("\xC2\x80"), "?");
    EXPECT_EQ(utf8ToCp1252("\xC2\x9E"), "?");
}

TEST(TextFile, UnmappableBecomesQuestionMark) {
    EXPECT_EQ(utf8ToCp1252("a\xE2\x88\x9E" "b"), "a?b");  // infinity sign
}

TEST(TextFile, SplitLinesAllEndings) {
    auto l = splitLines("a\r\nb\nc\rd");
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "a");
    EXPECT_EQ(l[3], "d");
    EXPECT_EQ(splitLines("a\r\n\r\n").size(), 2u);
    EXPECT_TRUE(splitLines("").empty());
}

TEST(TextFile, AtomicWriteKeepsOldFileOnFailure) {
    std::string dir = kelo::test::tempFolder("atomic");
    std::string path = dir + "/x.txt";
    std::string err;
    ASSERT_TRUE(writeTextFileAtomic(path, {"eins", "zwei ä"}, err)) << err;
    std::string bytes;
    ASSERT_TRUE(readBytes(path, bytes));
    EXPECT_EQ(bytes, std::string("eins\r\nzwei \xE4\r\n"));
    // A target inside a folder that does not exist fails and reports it.
    EXPECT_FALSE(writeTextFileAtomic(dir + "/missing/y.txt", {"a"}, err));
    EXPECT_FALSE(err.empty());
    auto tf = readTextFile(path);
    ASSERT_TRUE(tf.ok);
    EXPECT_EQ(tf.lines[1], "zwei ä");
    EXPECT_FALSE(readTextFile(dir + "/nothing").ok);
}

namespace {

// The names in a folder, without "." and "..".
std::set<std::string> inhalt(const std::string& ordner) {
    std::set<std::string> namen;
    if (DIR* d = ::opendir(ordner.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..") namen.insert(n);
        }
        ::closedir(d);
    }
    return namen;
}

std::string lesen(const std::string& pfad) {
    std::string b;
    readBytes(pfad, b);
    return b;
}

}  // namespace

// A file of the user's that bears the name a fixed temporary name would have is never touched,
// and a save leaves nothing behind but its file, also for a name at the longest a folder takes.
TEST(SichereDatei, LeavesOtherFilesAloneAndNothingBehind) {
    const std::string dir = test::tempFolder("sicher_erfolg");
    std::string err;
    ASSERT_TRUE(writeBytesAtomic(dir + "/p.kmo.tmp~", "eigene Datei", err)) << err;
    ASSERT_TRUE(writeBytesAtomic(dir + "/p.kmo", "alt", err)) << err;
    ASSERT_TRUE(writeBytesAtomic(dir + "/p.kmo", "neu", err)) << err;
    EXPECT_EQ(lesen(dir + "/p.kmo"), "neu");
    EXPECT_EQ(lesen(dir + "/p.kmo.tmp~"), "eigene Datei");
    EXPECT_EQ(inhalt(dir), (std::set<std::string>{"p.kmo", "p.kmo.tmp~"}));
    // The longest name: its temporary name is shortened, the file keeps its own.
    std::string lang(251, 'a');
    lang += ".kmo";
    ASSERT_TRUE(writeTextFileAtomic(dir + "/" + lang, {"x"}, err)) << err;
    EXPECT_EQ(lesen(dir + "/" + lang), "x\r\n");
    EXPECT_EQ(inhalt(dir).size(), 3u);
}

// While the file is written it has a name of its own beside the target; dropped unfinished,
// the target keeps its content and the temporary file is gone.
TEST(SichereDatei, WritesBesideTheTargetAndDropsItsFileWhenNotFinished) {
    const std::string dir = test::tempFolder("sicher_abbruch");
    std::string err;
    ASSERT_TRUE(writeBytesAtomic(dir + "/r.rtf", "alt", err)) << err;
    {
        SichereDatei d(dir + "/r.rtf");
        ASSERT_TRUE(d.oeffnen());
        ASSERT_TRUE(d.schreiben("neu"));
        const std::set<std::string> waehrend = inhalt(dir);
        ASSERT_EQ(waehrend.size(), 2u);
        for (const std::string& n : waehrend)
            if (n != "r.rtf") EXPECT_EQ(lesen(dir + "/" + n), "neu") << n;
        EXPECT_EQ(lesen(dir + "/r.rtf"), "alt");
    }
    EXPECT_EQ(lesen(dir + "/r.rtf"), "alt");
    EXPECT_EQ(inhalt(dir), std::set<std::string>{"r.rtf"});
    // Two at once get two names.
    SichereDatei a(dir + "/r.rtf"), b(dir + "/r.rtf");
    ASSERT_TRUE(a.oeffnen());
    ASSERT_TRUE(b.oeffnen());
    ASSERT_TRUE(a.schreiben("a") && b.schreiben("b"));
    EXPECT_EQ(inhalt(dir).size(), 3u);
    ASSERT_TRUE(b.abschliessen());
    ASSERT_TRUE(a.abschliessen());
    EXPECT_EQ(lesen(dir + "/r.rtf"), "a");
    EXPECT_EQ(inhalt(dir), std::set<std::string>{"r.rtf"});
}

// Failures that also meet root: each keeps the old file, leaves the folder as it was and
// names its cause.
TEST(SichereDatei, AFailureKeepsTheOldFileAndLeavesNothing) {
    const std::string dir = test::tempFolder("sicher_fehler");
    std::string err;
    ASSERT_TRUE(writeBytesAtomic(dir + "/alt.txt", std::string(500, 'o'), err)) << err;
    ASSERT_EQ(::mkdir((dir + "/ordner.txt").c_str(), 0755), 0);
    const std::set<std::string> vorher = inhalt(dir);
    struct Fall {
        std::string ziel;
        int ursache;
        size_t grenze;  // bytes a file may take, 0 for no limit
    };
    const Fall faelle[] = {
        {dir + "/ordner.txt", EISDIR, 0},
        {dir + "/fehlt/neu.txt", ENOENT, 0},
        {dir + "/alt.txt/neu.txt", ENOTDIR, 0},
        {dir + "/" + std::string(300, 'n') + ".txt", ENAMETOOLONG, 0},
        {dir + "/alt.txt", EFBIG, 100},
    };
    for (const Fall& f : faelle) {
        int ursache = 0;
        bool ok;
        {
            std::unique_ptr<test::Schreibgrenze> grenze;
            if (f.grenze) grenze = std::make_unique<test::Schreibgrenze>(f.grenze);
            ok = writeTextFileAtomic(f.ziel, {std::string(400, 'x')}, err, &ursache);
        }
        EXPECT_FALSE(ok) << f.ziel;
        EXPECT_EQ(ursache, f.ursache) << f.ziel << ": " << std::strerror(ursache);
        EXPECT_NE(err.find(std::strerror(f.ursache)), std::string::npos) << err;
        EXPECT_EQ(inhalt(dir), vorher) << f.ziel;
        EXPECT_EQ(lesen(dir + "/alt.txt"), std::string(500, 'o'));
    }
}

// The common causes in our own words in both languages, any other in the system's.
TEST(SichereDatei, TheReasonInTheRunsLanguage) {
    struct Fall {
        int ursache;
        std::string deutsch, englisch;
    };
    const Fall faelle[] = {
        {EACCES, "Sie haben keine Berechtigung, dort zu schreiben.", "You have no permission to write there."},
        {EPERM, "Sie haben keine Berechtigung, dort zu schreiben.", "You have no permission to write there."},
        {ENOENT, "Der Ordner existiert nicht.", "The folder does not exist."},
        {ENOTDIR, "Der Ordner existiert nicht.", "The folder does not exist."},
        {EISDIR, "Dort gibt es bereits einen Ordner dieses Namens.", "A folder of that name is already there."},
        {ENOSPC, "Der Datenträger ist voll.", "The disk is full."},
        {EDQUOT, "Der Datenträger ist voll.", "The disk is full."},
        {EROFS, "Der Datenträger ist schreibgeschützt.", "The disk is read-only."},
        {EFBIG, "Die Datei wäre größer als hier erlaubt.", "The file would be larger than allowed here."},
        {EIO, std::strerror(EIO), std::strerror(EIO)},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(schreibgrund(f.ursache, false), f.deutsch) << f.ursache;
        EXPECT_EQ(schreibgrund(f.ursache, true), f.englisch) << f.ursache;
    }
    EXPECT_EQ(schreibfehlerZeilen("/a/b.kmo", EROFS, false), "/a/b.kmo\r\nDer Datenträger ist schreibgeschützt.");
    EXPECT_EQ(schreibfehlerZeilen("/a/b.kmo", 0, true), "/a/b.kmo");
}

namespace {

mode_t rechte(const std::string& pfad) {
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Sets the umask while it lives.
class Umask {
public:
    explicit Umask(mode_t m) : alt_(::umask(m)) {}
    ~Umask() { ::umask(alt_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t alt_;
};

}  // namespace

// A replaced file keeps who may read and write it, whatever the umask would give a new file;
// the set-id and sticky bits are not carried over to new content.
TEST(SichereDatei, AReplacedFileKeepsItsPermissionBits) {
    const std::string dir = test::tempFolder("sicher_rechte");
    const Umask umask(022);
    struct Fall {
        mode_t vorher, nachher;
    };
    const Fall faelle[] = {{0600, 0600}, {0640, 0640}, {0604, 0604}, {0755, 0755},
                           {0444, 0444}, {0666, 0666}, {0000, 0000}, {04755, 0755}, {01644, 0644}};
    std::string err;
    for (const Fall& f : faelle) {
        const std::string pfad = dir + "/p.kmo";
        ASSERT_TRUE(writeBytesAtomic(pfad, "alt", err)) << err;
        ASSERT_EQ(::chmod(pfad.c_str(), f.vorher), 0);
        ASSERT_TRUE(writeBytesAtomic(pfad, "neu", err)) << err;
        EXPECT_EQ(rechte(pfad), f.nachher) << std::oct << f.vorher;
        EXPECT_EQ(lesen(pfad), "neu");
        EXPECT_EQ(inhalt(dir), std::set<std::string>{"p.kmo"});
        ::unlink(pfad.c_str());
    }
}

// While the new content is written, its file lets nobody read it who may not read the target.
TEST(SichereDatei, TheTemporaryFileIsNeverMoreOpenThanTheTarget) {
    const std::string dir = test::tempFolder("sicher_rechte_temp");
    const Umask umask(0);
    std::string err;
    for (const mode_t ziel : {mode_t(0600), mode_t(0640), mode_t(0400)}) {
        const std::string pfad = dir + "/geheim.kmo";
        ASSERT_TRUE(writeBytesAtomic(pfad, "alt", err)) << err;
        ASSERT_EQ(::chmod(pfad.c_str(), ziel), 0);
        SichereDatei d(pfad);
        ASSERT_TRUE(d.oeffnen());
        auto nichtOffener = [&] {
            for (const std::string& n : inhalt(dir)) {
                if (n == "geheim.kmo") continue;
                EXPECT_EQ(rechte(dir + "/" + n) & ~ziel, 0u) << std::oct << rechte(dir + "/" + n);
            }
        };
        nichtOffener();
        ASSERT_TRUE(d.schreiben("neu"));
        nichtOffener();
        ASSERT_TRUE(d.abschliessen());
        EXPECT_EQ(rechte(pfad), ziel);
        ::unlink(pfad.c_str());
    }
}

// A new file gets the mode every program gives a new file: 0666 less the umask.
TEST(SichereDatei, ANewFileGetsTheUsualMode) {
    const std::string dir = test::tempFolder("sicher_rechte_neu");
    std::string err;
    for (const mode_t maske : {mode_t(022), mode_t(077), mode_t(002), mode_t(0)}) {
        const std::string pfad = dir + "/neu" + std::to_string(maske) + ".txt";
        {
            const Umask umask(maske);
            ASSERT_TRUE(writeBytesAtomic(pfad, "neu", err)) << err;
        }
        EXPECT_EQ(rechte(pfad), 0666 & ~maske) << std::oct << maske;
    }
}

// Owner and group stay as they were where the process may set them: root may set both.
TEST(SichereDatei, AReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    const std::string dir = test::tempFolder("sicher_besitzer");
    const std::string pfad = dir + "/fremd.kmo";
    std::string err;
    ASSERT_TRUE(writeBytesAtomic(pfad, "alt", err)) << err;
    ASSERT_EQ(::chown(pfad.c_str(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(pfad.c_str(), 0640), 0);
    ASSERT_TRUE(writeBytesAtomic(pfad, "neu", err)) << err;
    struct stat st {};
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(lesen(pfad), "neu");
}

// Under a file-size limit a write past it would end the process with SIGXFSZ. After the
// start-up's call it is a failed write: EFBIG, the old file whole, nothing left behind. The
// process runs on; without the call the system really ends it, so the limit is in force.
TEST(SichereDatei, AFileSizeLimitIsAFailedWriteAndTheProgramRunsOn) {
    const std::string dir = test::tempFolder("sicher_dateigrenze");
    const std::string pfad = dir + "/alt.txt";
    std::string err;
    ASSERT_TRUE(writeBytesAtomic(pfad, std::string(50, 'o'), err)) << err;
    for (const bool abgeschaltet : {true, false}) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            if (abgeschaltet) dateigrenzeAlsFehler();
            rlimit grenze{};
            ::getrlimit(RLIMIT_FSIZE, &grenze);
            grenze.rlim_cur = 100;
            if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) ::_exit(2);
            std::string fehler;
            int ursache = 0;
            const bool ok = writeBytesAtomic(pfad, std::string(400, 'x'), fehler, &ursache);
            ::_exit(!ok && ursache == EFBIG ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        if (abgeschaltet) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        }
        EXPECT_EQ(lesen(pfad), std::string(50, 'o'));
        if (abgeschaltet) {
            EXPECT_EQ(inhalt(dir), std::set<std::string>{"alt.txt"});
        }
    }
}
