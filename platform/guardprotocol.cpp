/*
 * Turns messages into single text lines and back, cuts a byte stream into such lines, and derives
 * the socket name both ends agree on. The table kNames drives both directions: format looks a
 * word's text up in it, and parse finds the word by its text and checks the number of fields.
 * Received bytes go through LineReader::feed, come out of next one line at a time without the line
 * end, and are then fit for parse. Numbers, on a line or from parseMs, pass through the same
 * strict check.
 */
#include "platform/guardprotocol.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace guardprotocol {

namespace {

struct Name {
    Word word;
    const char *text;
    // The exact count parse demands; -1 takes the rest of the line as one text, blanks included.
    int fields;   // after the word
};

constexpr Name kNames[] = {
    {Word::Deadline, "deadline", 2},     {Word::Ask, "ask", 0},
    {Word::CancelSent, "cancel-sent", 0}, {Word::CancelUnsent, "cancel-unsent", 0},
    {Word::CancelTaken, "cancel-taken", 0}, {Word::Ping, "ping", 0},
    {Word::Hello, "hello", 4},           {Word::Busy, "busy", 0},
    {Word::Pong, "pong", 0},             {Word::Asked, "asked", 0},
    {Word::Failed, "failed", -1},        {Word::Down, "down", 0},
    {Word::Asking, "asking", 0},
};

const Name *nameOf(Word word)
{
    for (const Name &n : kNames) {
        if (n.word == word)
            return &n;
    }
    return nullptr;
}

// A plain decimal of digits only, 0..max.
bool number(const std::string &text, long long max, long long *value)
{
    // The largest long long has 19 digits, so longer text cannot fit; a 19-digit value that is
    // still too large makes strtoll set errno.
    if (text.empty() || text.size() > 19)
        return false;
    // strtoll alone would accept leading blanks, a sign and trailing text. Leading zeros do pass:
    // "007" gives 7.
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    errno = 0;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno != 0 || v > max)
        return false;
    *value = v;
    return true;
}

// Line ends, NUL and the other control characters: never inside a line.
bool control(char c)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
    // would count as control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

// Keeps empty parts, so "5  9" gives three fields and fails the count check in parse instead of
// passing as two.
std::vector<std::string> split(const std::string &text)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t space = text.find(' ', at);
        const std::size_t end = space == std::string::npos ? text.size() : space;
        parts.push_back(text.substr(at, end - at));
        if (space == std::string::npos)
            break;
        at = space + 1;
    }
    return parts;
}

} // namespace

std::string format(const Message &message)
{
    const Name *name = nameOf(message.word);
    if (!name)
        return std::string();
    std::string line = name->text;
    switch (message.word) {
    case Word::Deadline:
        line += ' ' + std::to_string(message.dueMs) + ' ' + std::to_string(message.cutMs);
        break;
    case Word::Hello:
        line += ' ' + std::to_string(message.pid) + ' ' + std::to_string(message.dueMs) + ' '
            + std::to_string(message.cutMs) + ' ' + (message.cancelPending ? '1' : '0');
        break;
    case Word::Failed:
        // The reason is cut so that, with "failed " before it, the line stays within the kMaxLine
        // that parse accepts. A line end inside it would split the message in two, hence oneLine.
        line += ' ' + oneLine(message.reason.substr(0, kMaxLine - 16));
        break;
    default:
        break;
    }
    return line + '\n';
}

std::string oneLine(std::string text)
{
    for (char &c : text) {
        if (control(c))
            c = ' ';
    }
    return text;
}

bool parse(const std::string &line, Message *message)
{
    if (line.empty() || line.size() > kMaxLine)
        return false;
    for (const char c : line) {
        if (control(c))
            return false;
    }
    const std::size_t space = line.find(' ');
    const std::string head = line.substr(0, space);
    const Name *name = nullptr;
    for (const Name &n : kNames) {
        if (head == n.text)
            name = &n;
    }
    if (!name)
        return false;
    // Filled apart and copied out only on success, so a refused line leaves the caller's message
    // untouched.
    Message m;
    m.word = name->word;
    if (name->fields < 0) {
        // The rest of the line is the reason, which may be empty.
        m.reason = space == std::string::npos ? std::string() : line.substr(space + 1);
        *message = m;
        return true;
    }
    // No blank means no fields, so "ping" passes; "ping " yields one empty field and is refused.
    const std::vector<std::string> fields =
        space == std::string::npos ? std::vector<std::string>() : split(line.substr(space + 1));
    if (int(fields.size()) != name->fields)
        return false;
    if (m.word == Word::Deadline) {
        // Equal times are allowed; a cut before the due time is not.
        if (!number(fields[0], kMaxMs, &m.dueMs) || !number(fields[1], kMaxMs, &m.cutMs) || m.cutMs < m.dueMs)
            return false;
    } else if (m.word == Word::Hello) {
        long long pid = 0;
        // The INT32_MAX bound makes the later cast to int lossless.
        if (!number(fields[0], INT32_MAX, &pid) || pid == 0 || !number(fields[1], kMaxMs, &m.dueMs)
            || !number(fields[2], kMaxMs, &m.cutMs) || m.cutMs < m.dueMs || (fields[3] != "0" && fields[3] != "1"))
            return false;
        m.pid = int(pid);
        m.cancelPending = fields[3] == "1";
    }
    *message = m;
    return true;
}

// The bytes may be cut anywhere: an unfinished line waits in m_partial for the next call.
void LineReader::feed(const char *bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c == '\n') {
            // An overlong line counts as dropped once, when its end arrives, and reading resumes
            // with the line after it.
            if (m_skipping)
                ++m_dropped;
            else
                m_lines.push_back(m_partial);
            m_partial.clear();
            m_skipping = false;
            continue;
        }
        if (m_skipping)
            continue;
        // A line of exactly kMaxLine characters still passes; one more discards it. This also
        // bounds the memory a stream without line ends can take.
        if (m_partial.size() >= kMaxLine) {
            m_partial.clear();
            m_skipping = true;
            continue;
        }
        m_partial += c;
    }
}

bool LineReader::next(std::string *line)
{
    // Storage is freed only once every line has been handed out, so callers should call next until
    // it returns false.
    if (m_read >= m_lines.size()) {
        m_lines.clear();
        m_read = 0;
        return false;
    }
    *line = std::move(m_lines[m_read++]);
    return true;
}

bool parseMs(const std::string &text, long long *ms)
{
    return number(text, kMaxMs, ms);
}

long long bootTimeMs()
{
    timespec t{};
    // This clock keeps counting during suspend and does not jump when the wall clock is set.
    clock_gettime(CLOCK_BOOTTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

std::string shownName(const std::string &name)
{
    // An abstract name starts with NUL, which does not print; '@' takes its place as in
    // /proc/net/unix. Other names come back unchanged.
    return name.empty() || name[0] != '\0' ? name : '@' + name.substr(1);
}

std::string socketName(unsigned uid, const std::string &canonicalDataFolder)
{
    // FNV-1a: the same folder gives the same name in the monitor and the guard alike.
    std::uint64_t hash = 14695981039346656037ULL;
    // Unsigned, so that a byte from 0x80 up changes only the low eight bits in the XOR. The hash
    // follows the exact bytes: "/a" and "/a/" give different names, so both ends must pass the
    // same canonical form.
    for (const unsigned char c : canonicalDataFolder) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    // At most 13 + 10 + 1 + 16 = 40 characters with a 32-bit uid, so nothing is cut and n is the
    // true length.
    char name[64];
    const int n = std::snprintf(name, sizeof name, "corvaneguard-%u-%016llx", uid,
                                static_cast<unsigned long long>(hash));
    // Built by length, since a C string would end at the leading NUL.
    return std::string(1, '\0') + std::string(name, std::size_t(n));
}

} // namespace guardprotocol
