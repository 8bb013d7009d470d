#include "ForeignText.h"
#include "platform/AnsiText.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Letters that have no decomposition but a plain form all the same.
QString plainFormOf(char32_t u)
{
    switch (u) {
    case 0x0141: return QStringLiteral("L");   // Ł
    case 0x0142: return QStringLiteral("l");   // ł
    case 0x00D8: return QStringLiteral("O");   // Ø
    case 0x00F8: return QStringLiteral("o");   // ø
    case 0x0110: case 0x00D0: return QStringLiteral("D");  // Đ Ð
    case 0x0111: case 0x00F0: return QStringLiteral("d");  // đ ð
    case 0x0126: return QStringLiteral("H");   // Ħ
    case 0x0127: return QStringLiteral("h");   // ħ
    case 0x0131: return QStringLiteral("i");   // dotless i
    case 0x0166: return QStringLiteral("T");   // Ŧ
    case 0x0167: return QStringLiteral("t");   // ŧ
    case 0x00C6: return QStringLiteral("AE");  // Æ
    case 0x00E6: return QStringLiteral("ae");  // æ
    case 0x0152: return QStringLiteral("OE");  // Œ
    case 0x0153: return QStringLiteral("oe");  // œ
    case 0x00DF: return QStringLiteral("ss");  // ß
    case 0x1E9E: return QStringLiteral("SS");  // capital ß
    case 0x00DE: return QStringLiteral("TH");  // Þ
    case 0x00FE: return QStringLiteral("th");  // þ
    case 0x2010: case 0x2011: case 0x2012: case 0x2015: case 0x2212: return QStringLiteral("-");
    case 0x2032: return QStringLiteral("'");
    case 0x2033: return QStringLiteral("\"");
    case 0x2009: case 0x200A: case 0x202F: case 0x2002: case 0x2003: case 0x2007: case 0x2008:
        return QStringLiteral(" ");
    default: return {};
    }
}

// The character without its accents and other marks, by its compatibility
// decomposition ("ő" o, "ﬁ" fi, a full-width "Ａ" A).
QString withoutMarks(const QString& text)
{
    QString base;
    for (const QChar ch : text.normalized(QString::NormalizationForm_KD))
        if (ch.category() != QChar::Mark_NonSpacing && ch.category() != QChar::Mark_SpacingCombining
            && ch.category() != QChar::Mark_Enclosing)
            base += ch;
    return base;
}

bool isControl(char32_t u)
{
    return u < 0x20 || (u >= 0x7F && u < 0xA0);
}

// True when every character is one a definition here holds as it stands.
bool definitionHolds(const QString& text)
{
    for (const QChar ch : text)
        if (isControl(ch.unicode()) || !ansiCanHold(ch) || ch.isSurrogate())
            return false;
    return true;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + shownInMessage(text) + QLatin1Char('"');
}

} // namespace

FoldedLetter foldLetter(const QString& text)
{
    const QString t = text.trimmed();
    QString base = withoutMarks(t);
    // A single character with a plain form of its own: Ø, Ł, and Æ as two.
    if (t.size() == 1 && base == t) {
        const QString plain = plainFormOf(t.at(0).unicode());
        if (!plain.isEmpty())
            base = plain;
    }
    base = base.toUpper();
    auto isLetter = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    const bool oneCharacter = t.toUcs4().size() == 1;
    if (base.size() == 1 && isLetter(base.at(0)))
        return {char(base.at(0).unicode()), 0, t.toUpper() != base};
    // Two letters only for one character of the file: "SS" typed in a cell is
    // a rebus, which a grid here cannot hold.
    if (oneCharacter && base.size() == 2 && isLetter(base.at(0)) && isLetter(base.at(1)))
        return {char(base.at(0).unicode()), char(base.at(1).unicode()), true};
    return {};
}

QString textOfMarkup(const QString& markup)
{
    static const QRegularExpression tag(QStringLiteral("<([/!]?)([A-Za-z][A-Za-z0-9]*)[^<>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z]{2,8});"));
    static const QHash<QString, char16_t> named{
        {QStringLiteral("amp"), u'&'},      {QStringLiteral("lt"), u'<'},      {QStringLiteral("gt"), u'>'},
        {QStringLiteral("quot"), u'"'},     {QStringLiteral("apos"), u'\''},   {QStringLiteral("nbsp"), 0x00A0},
        {QStringLiteral("mdash"), 0x2014},  {QStringLiteral("ndash"), 0x2013}, {QStringLiteral("hellip"), 0x2026},
        {QStringLiteral("lsquo"), 0x2018},  {QStringLiteral("rsquo"), 0x2019}, {QStringLiteral("ldquo"), 0x201C},
        {QStringLiteral("rdquo"), 0x201D},
    };

    // Tags first: an escaped "<" is no tag. A line break leaves a space.
    QString s;
    qsizetype from = 0;
    for (auto it = tag.globalMatch(markup); it.hasNext();) {
        const auto m = it.next();
        s += markup.mid(from, m.capturedStart() - from);
        if (m.captured(2).compare(QLatin1String("br"), Qt::CaseInsensitive) == 0)
            s += QLatin1Char(' ');
        from = m.capturedEnd();
    }
    s += markup.mid(from);

    // Then every entity in one pass; one it does not know stays as it is.
    QString out;
    from = 0;
    for (auto it = entity.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        out += s.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString name = m.captured(1);
        if (name.startsWith(QLatin1Char('#'))) {
            const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
            bool ok = false;
            const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
                const char32_t c = code;
                out += QString::fromUcs4(&c, 1);
                continue;
            }
        } else if (const auto found = named.constFind(name); found != named.constEnd()) {
            out += QChar(*found);
            continue;
        }
        out += m.captured(0);
    }
    out += s.mid(from);
    return out;
}

QString markupOfText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += ch;
        }
    }
    return out;
}

DefinitionText definitionText(const QString& markup)
{
    DefinitionText out;
    auto note = [&out](const QString& change) {
        if (!out.changes.contains(change))
            out.changes << change;
    };
    for (const char32_t u : textOfMarkup(markup).toUcs4()) {
        const QString ch = QString::fromUcs4(&u, 1);
        if (u == '\t' || u == '\n' || u == '\r') {
            out.text += QLatin1Char(' ');
            continue;
        }
        if (definitionHolds(ch)) {
            out.text += ch;
            continue;
        }
        QString plain = isControl(u) ? QString() : plainFormOf(u);
        if (plain.isEmpty() && !isControl(u))
            plain = withoutMarks(ch);
        if (!plain.isEmpty() && definitionHolds(plain)) {
            out.text += plain;
            note(QStringLiteral("%1 as %2").arg(quoted(ch), quoted(plain)));
        } else {
            note(QStringLiteral("%1 left out").arg(quoted(ch)));
        }
    }
    return out;
}

QString shownInMessage(const QString& text)
{
    QString out;
    for (const char32_t u : text.toUcs4()) {
        const QString ch = QString::fromUcs4(&u, 1);
        if (isControl(u) || u == 0xFFFD || QChar::category(u) == QChar::Other_Format)
            out += QStringLiteral("U+%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
        else
            out += ch;
    }
    return out;
}
