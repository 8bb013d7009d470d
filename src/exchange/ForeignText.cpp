/*
 * Turns text from other programs into grid letters and Latin-1 definitions. foldLetter splits a
 * character from its accents and keeps the base if it is a single A to Z. definitionText works in
 * a fixed order: tags, numeric entities, named entities, then character by character, so that a
 * character written as an entity is also made plain or reported as unfit.
 */
#include "ForeignText.h"

#include <QRegularExpression>

FoldedLetter foldLetter(const QString& text)
{
    // Compatibility decomposition turns "É" into E and a combining acute; dropping the mark leaves
    // E.
    const QString t = text.trimmed();
    QString base;
    for (const QChar ch : t.normalized(QString::NormalizationForm_KD))
        if (ch.category() != QChar::Mark_NonSpacing && ch.category() != QChar::Mark_SpacingCombining
            && ch.category() != QChar::Mark_Enclosing)
            base += ch;
    base = base.toUpper();
    // Tested after upper-casing, which can lengthen the text: "ß" becomes "SS" and is refused.
    if (base.size() != 1 || base.at(0) < QLatin1Char('A') || base.at(0) > QLatin1Char('Z'))
        return {};
    // For "e" both sides are "E", so folded is false; for "é" the text is still "É" and folded is
    // true.
    return {char(base.at(0).unicode()), t.toUpper() != base};
}

DefinitionText definitionText(const QString& source)
{
    // A letter must follow the "<", "</" or "<!", so "3 < 5" stays as text while "<b>" and "</b>"
    // go.
    static const QRegularExpression tag(QStringLiteral("<[/!]?[A-Za-z][^<>]*>"));
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9A-Fa-f]{1,6});"));
    QString s = source;
    s.remove(tag);
    // Numeric entities first, then the named ones, "&amp;" last of all.
    QString decoded;
    // from marks the end of the last entity; the text between entities is copied unchanged.
    qsizetype from = 0;
    for (auto it = numeric.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        decoded += s.mid(from, m.capturedStart() - from);
        bool ok = false;
        // "&#65;" is read as decimal and "&#x41;" as hexadecimal, both giving A. "&#4F;" matches
        // the pattern but fails as decimal, so it stays as written.
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        decoded += ok && code > 0 && code <= 0x10FFFF ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1)
                                                      : m.captured(0);
        from = m.capturedEnd();
    }
    decoded += s.mid(from);
    s = decoded;
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    s.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // Were this done earlier, "&amp;lt;" would become "&lt;" and then "<"; now it ends as the text
    // "&lt;".
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));

    DefinitionText out;
    // Whole code points are visited, so a character outside the basic plane is reported complete
    // and not as half of a surrogate pair.
    for (const char32_t u : s.toUcs4()) {
        switch (u) {
        case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: out.text += QLatin1Char('\''); continue;
        case 0x201C: case 0x201D: case 0x201E: case 0x2033: out.text += QLatin1Char('"'); continue;
        case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2212: out.text += QLatin1Char('-'); continue;
        case 0x2026: out.text += QLatin1String("..."); continue;
        case 0x00A0: case 0x2009: case 0x202F: case '\t': case '\n': case '\r': out.text += QLatin1Char(' '); continue;
        default: break;
        }
        // Control codes and whatever lies above Latin-1 are left out of the text; unfit keeps the
        // first of them for the caller.
        if (u > 0xFF || u < 0x20 || (u >= 0x7F && u < 0xA0)) {
            if (out.unfit.isEmpty())
                out.unfit = QString::fromUcs4(&u, 1);
            continue;
        }
        out.text += QChar(char16_t(u));
    }
    return out;
}
