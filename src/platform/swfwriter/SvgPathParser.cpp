// SVG path data to a VectorPath.
#include "VectorPath.h"

namespace platform::swfwriter {

namespace {

// Parser is a single-pass cursor over the path text: run() reads a command letter, or reuses the
// last one for a repeated group of numbers, and command() consumes one group and appends edges to
// m_out. The pen state (m_cur, m_start, m_lastControl, m_lastCmd) carries over between groups. m_d
// refers to the caller's string, so that string must outlive the Parser; parseSvgPath keeps its
// argument alive for the whole run.
class Parser
{
public:
    explicit Parser(const QString &d) : m_d(d) {}

    bool run(VectorPath *out, QString *error);

private:
    void skipSeparators()
    {
        while (m_pos < m_d.size() && (m_d[m_pos].isSpace() || m_d[m_pos] == QLatin1Char(',')))
            ++m_pos;
    }
    // Only peeks and consumes nothing but separators. The M case uses it to tell whether more
    // coordinate pairs follow a moveto.
    bool atNumber()
    {
        skipSeparators();
        if (m_pos >= m_d.size())
            return false;
        const QChar c = m_d[m_pos];
        return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') ||
               c == QLatin1Char('.');
    }
    bool number(double *v);
    // A relative pair is an offset from the current point. For example, with m_cur at (10, 5), "l
    // 3 4" gives (13, 9).
    bool point(QPointF *p, bool relative)
    {
        double x = 0, y = 0;
        if (!number(&x) || !number(&y))
            return false;
        *p = relative ? m_cur + QPointF(x, y) : QPointF(x, y);
        return true;
    }
    // Returns the contour to draw into. A new open contour starting at m_cur is opened when there
    // is none or the last one is closed; after Z, m_cur is the subpath start.
    Contour &contour()
    {
        if (m_out->contours.empty() || m_out->contours.back().closed) {
            // Drawing after Z starts a new contour at the closed one's start.
            m_out->contours.push_back({m_cur, {}, false});
        }
        return m_out->contours.back();
    }
    bool command(QChar cmd);

    const QString &m_d;
    int m_pos{0};
    VectorPath *m_out{nullptr};
    QPointF m_cur, m_start, m_lastControl;
    QChar m_lastCmd;
};

bool Parser::number(double *v)
{
    skipSeparators();
    const int begin = m_pos;
    auto digits = [&] {
        while (m_pos < m_d.size() && m_d[m_pos].isDigit())
            ++m_pos;
    };
    if (m_pos < m_d.size() && (m_d[m_pos] == QLatin1Char('-') || m_d[m_pos] == QLatin1Char('+')))
        ++m_pos;
    digits();
    if (m_pos < m_d.size() && m_d[m_pos] == QLatin1Char('.')) {
        ++m_pos;
        digits();
    }
    if (m_pos < m_d.size() && (m_d[m_pos] == QLatin1Char('e') || m_d[m_pos] == QLatin1Char('E'))) {
        ++m_pos;
        if (m_pos < m_d.size() &&
            (m_d[m_pos] == QLatin1Char('-') || m_d[m_pos] == QLatin1Char('+')))
            ++m_pos;
        digits();
    }
    bool ok = false;
    *v = m_d.mid(begin, m_pos - begin).toDouble(&ok);
    return ok && std::isfinite(*v);
}

bool Parser::command(QChar cmd)
{
    // Lower-case letters take coordinates relative to the current point; the switch works on the
    // upper-case form.
    const bool rel = cmd.isLower();
    const QChar up = cmd.toUpper();
    QPointF p, c1, c2;
    double v = 0;
    switch (up.toLatin1()) {
    case 'M':
        if (!point(&p, rel))
            return false;
        // M always opens a new contour, even when the previous one is still open, which then stays
        // unclosed.
        m_out->contours.push_back({p, {}, false});
        m_cur = m_start = p;
        // Further pairs after a moveto are linetos.
        while (atNumber()) {
            if (!point(&p, rel))
                return false;
            contour().edges.push_back({false, {}, p});
            m_cur = p;
        }
        m_lastCmd = up;
        return true;
    case 'L':
        if (!point(&p, rel))
            return false;
        contour().edges.push_back({false, {}, p});
        break;
    case 'H':
    case 'V':
        if (!number(&v))
            return false;
        if (up == QLatin1Char('H'))
            p = QPointF(rel ? m_cur.x() + v : v, m_cur.y());
        else
            p = QPointF(m_cur.x(), rel ? m_cur.y() + v : v);
        contour().edges.push_back({false, {}, p});
        break;
    case 'C':
    case 'S':
        if (up == QLatin1Char('C') && !point(&c1, rel))
            return false;
        // The first control point of S mirrors the previous C or S second control point about the
        // current point. For example, cur (10, 0) and last control (8, 2) give c1 (12, -2); after
        // any other command it is the current point.
        if (up == QLatin1Char('S'))
            c1 = (m_lastCmd == QLatin1Char('C') || m_lastCmd == QLatin1Char('S'))
                     ? 2 * m_cur - m_lastControl
                     : m_cur;
        if (!point(&c2, rel) || !point(&p, rel))
            return false;
        // appendCubic splits the cubic into quadratic edges within its default tolerance of 0.5
        // path units.
        appendCubic(contour(), m_cur, c1, c2, p);
        m_lastControl = c2;
        break;
    case 'Q':
    case 'T':
        if (up == QLatin1Char('Q') && !point(&c1, rel))
            return false;
        if (up == QLatin1Char('T'))
            c1 = (m_lastCmd == QLatin1Char('Q') || m_lastCmd == QLatin1Char('T'))
                     ? 2 * m_cur - m_lastControl
                     : m_cur;
        if (!point(&p, rel))
            return false;
        contour().edges.push_back({true, c1, p});
        m_lastControl = c1;
        break;
    case 'A': {
        // The two radii, the rotation and both flags are read and discarded; only the endpoint is
        // kept, joined by a straight edge.
        double skip = 0;
        for (int i = 0; i < 5; ++i)
            if (!number(&skip))
                return false;
        if (!point(&p, rel))
            return false;
        contour().edges.push_back({false, {}, p});
        break;
    }
    case 'Z':
        // Z with no contour, or with the last one already closed, only moves the pen back to
        // m_start.
        if (!m_out->contours.empty() && !m_out->contours.back().closed) {
            Contour &c = m_out->contours.back();
            // The closing edge is added only if the contour does not already end at its start, so
            // no zero-length edge is created.
            if (c.edges.empty() || c.edges.back().end != c.start)
                c.edges.push_back({false, {}, c.start});
            c.closed = true;
        }
        m_cur = m_start;
        m_lastCmd = up;
        return true;
    default:
        return false;
    }
    // This is the shared tail for L, H, V, C, S, Q, T and A: the endpoint becomes the current
    // point.
    m_cur = p;
    m_lastCmd = up;
    return true;
}

bool Parser::run(VectorPath *out, QString *error)
{
    m_out = out;
    QChar cmd;
    skipSeparators();
    while (m_pos < m_d.size()) {
        if (m_d[m_pos].isLetter()) {
            cmd = m_d[m_pos++];
        } else if (cmd.isNull() || cmd.toUpper() == QLatin1Char('Z')) {
            break; // numbers with no command before them
        } else if (cmd.toUpper() == QLatin1Char('M')) {
            // Extra numbers after an M group are read as a lineto of the same case.
            cmd = cmd.isLower() ? QLatin1Char('l') : QLatin1Char('L');
        }
        // Any drawing command before the first moveto is rejected, while a leading Z is accepted
        // and does nothing.
        if (cmd.toUpper() != QLatin1Char('M') && cmd.toUpper() != QLatin1Char('Z') &&
            m_out->contours.empty()) {
            if (error)
                *error = QStringLiteral("path data must begin with a moveto");
            return false;
        }
        if (!command(cmd)) {
            if (error)
                *error = QStringLiteral("bad path data near position %1").arg(m_pos);
            return false;
        }
        skipSeparators();
    }
    // Text is left over only when the loop stopped on numbers it could not attach to a command.
    if (m_pos < m_d.size()) {
        if (error)
            *error = QStringLiteral("bad path data near position %1").arg(m_pos);
        return false;
    }
    return true;
}

} // namespace

// The path is filled in place; on failure the partial path is dropped and only error tells why.
std::optional<VectorPath> parseSvgPath(const QString &data, QString *error)
{
    VectorPath path;
    Parser parser(data);
    if (!parser.run(&path, error))
        return std::nullopt;
    return path;
}

} // namespace platform::swfwriter
