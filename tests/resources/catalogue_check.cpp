/*
 * Finds faults in a translation catalogue in two independent ways. check() reads the catalogue and
 * the menus of all forms, then compares each finished translation with its source text and looks
 * for accelerators that clash within one menu. compareWithSources() compares the catalogue's live
 * entries with the texts extracted from the sources, in both directions. Both gather their
 * findings in a Result and carry on after a fault. Only a file that cannot be read ends a run
 * early, with the reason in the error text. Forms and catalogue meet through the class name, which
 * is also the context name, and through the source text.
 */
#include "catalogue_check.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace catalogue {

namespace {

// Plural forms of the program's languages, as the toolkit's plural rules
// count them.
int pluralForms(const QString &language)
{
    static const QHash<QString, int> forms = {{"de", 2}, {"en", 2}, {"es", 2}, {"fr", 2},
                                              {"it", 2}, {"ru", 3}, {"zh", 1}};
    // Only the two-letter code counts, so "de_AT" is looked up as "de". An unlisted language gives
    // 0, which switches the count check off.
    return forms.value(language.left(2), 0);
}

// Elements that have no closing tag in the rich text the labels show.
bool isVoidElement(const QString &name)
{
    // Written in lower case, as tags() delivers the names.
    static const QStringList names = {"br", "img", "hr", "meta", "input", "link", "area", "col"};
    return names.contains(name);
}

const QRegularExpression &entityPattern()
{
    // The closing semicolon is required. It is what tells "&amp;" from an accelerator such as
    // "&File".
    static const QRegularExpression pattern(
        QStringLiteral("&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);"));
    return pattern;
}

// "%2 of %1" and "%1 / %2" both give %1, %2, since a translation may reorder its placeholders.
// Repeats are kept, so using %1 twice where the source has it once counts as a difference.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(?:n|[0-9]{1,2})"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

struct Tag
{
    QString name; // lower case
    bool closing = false;
    bool selfClosing = false;
    QString text; // name and attributes, blanks collapsed: how two tags compare
};

QList<Tag> tags(const QString &text)
{
    // A name has to start with a letter right after the bracket and optional blanks, so "x < 5" is
    // no tag. Excluding both brackets from the attributes keeps a match from running into the next
    // tag.
    static const QRegularExpression pattern(
        QStringLiteral("<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)([^<>]*)>"));
    QList<Tag> found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Tag tag;
        tag.closing = !m.captured(1).isEmpty();
        tag.name = m.captured(2).toLower();
        // Also evens out line breaks, so a tag wrapped differently in the translation still
        // compares equal. The order and case of the attributes still matter.
        QString attributes = m.captured(3).simplified();
        // The slash is taken off the compared text, which makes "<br/>" and "<br>" the same tag.
        if (attributes.endsWith(QLatin1Char('/'))) {
            tag.selfClosing = true;
            attributes.chop(1);
            attributes = attributes.trimmed();
        }
        // The leading slash stays for closing tags, or "<b>" and "</b>" could stand in for each
        // other.
        tag.text = (tag.closing ? QStringLiteral("/") : QString()) + tag.name
            + (attributes.isEmpty() ? QString() : QLatin1Char(' ') + attributes);
        found << tag;
    }
    return found;
}

// Tags and entities, sorted: the markup two texts must share.
QStringList markup(const QString &text)
{
    QStringList found;
    for (const Tag &tag : tags(text))
        found << QLatin1Char('<') + tag.text + QLatin1Char('>');
    for (auto it = entityPattern().globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorting allows tags to move with the word order but hides their nesting: "</b>x<b>" gives
    // the same list as "<b>x</b>". That is why balanced() is asked as well.
    found.sort();
    return found;
}

// Keeps a stack of the names still open, and each closing tag has to match the latest.
// "<b><i></b></i>" fails at "</b>", because i was opened last. A text without tags is balanced.
bool balanced(const QString &text)
{
    QStringList open;
    for (const Tag &tag : tags(text)) {
        if (tag.selfClosing || isVoidElement(tag.name))
            continue;
        if (!tag.closing)
            open << tag.name;
        else if (open.isEmpty() || open.takeLast() != tag.name)
            return false;
    }
    return open.isEmpty();
}

// The accelerators of a text, case-folded: each & before a character other
// than a blank, leaving out "&&" (an ampersand) and entities.
QList<QChar> accelerators(const QString &text)
{
    QList<QChar> found;
    // Stops one character early: an & at the very end has nothing to mark, and the body can read i
    // + 1 freely.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            // Steps over the second & too, or it would be taken for an accelerator itself. "Save
            // && &Quit" gives only q.
            ++i;
            continue;
        }
        // Anchored at this &, so an entity further on does not hide an accelerator: "&Copy &amp;
        // paste" gives c.
        if (entityPattern()
                .match(text, i, QRegularExpression::NormalMatch,
                       QRegularExpression::AnchorAtOffsetMatchOption)
                .hasMatch())
            continue;
        if (!text.at(i + 1).isSpace())
            found << text.at(i + 1).toCaseFolded();
    }
    return found;
}

// The numerus flag decides which field is filled: forms for a plural message, translation for any
// other. The other field stays empty.
struct Message
{
    QString source;
    bool numerus = false;
    QString type;
    QString translation;
    QStringList forms;
};

struct Context
{
    QString name;
    QList<Message> messages;
};

struct Catalogue
{
    QString language;
    QList<Context> contexts;
};

// Entered with the reader on the message's start tag and left on its end tag, so the caller's loop
// goes on with the next element. Each branch has to consume its whole element to keep that true.
Message readMessage(QXmlStreamReader &xml)
{
    Message message;
    // Attributes belong to the current token and are gone once the reader moves on, so they are
    // read first. The same holds for the type below.
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus) {
                message.translation = xml.readElementText();
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("numerusform"))
                    message.forms << xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

// On failure returns false with the reason in error. The catalogue may then be partly filled and
// must not be used.
bool readCatalogue(const QString &path, Catalogue &catalogue, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        error = QStringLiteral("%1: not a translation catalogue").arg(path);
        return false;
    }
    catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        Context context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context.name = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                context.messages << readMessage(xml);
            else
                xml.skipCurrentElement();
        }
        catalogue.contexts << context;
    }
    // readNextStartElement() also returns false on broken XML, so the loops above end as if the
    // file were complete. Only this check tells a truncated catalogue from a whole one.
    if (xml.hasError()) {
        error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// The drop-down menus of one form: which of its texts belong to which menu.
struct FormMenus
{
    // Maps a source text to the name of its menu. Texts in no menu are absent and fall under the
    // empty name later. A text that occurs in several menus keeps just one of them.
    QHash<QString, QString> menuOfText;
};

// Reads a form's menus: the actions each QMenu adds and the titles of its
// submenus. A menu's own title belongs to where the menu is shown (its
// parent menu, or the window through the menu bar).
bool readForm(const QString &path, QString &className, FormMenus &menus, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    struct Element
    {
        QString tag;
        QString widgetClass;
        QString name;
    };
    // The elements enclosing the current token, outermost first, so the last one is its parent.
    QList<Element> open;
    QHash<QString, QString> actionText; // action name -> text
    QHash<QString, QString> menuTitle; // menu name -> title
    QHash<QString, QStringList> menuItems; // menu name -> action and submenu names
    QString property; // the property whose <string> comes next, with its owner
    QString propertyOwner;

    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Removes what the matching start tag pushed. Branches that call readElementText() have
        // already consumed the end tag, so they must continue without pushing, or the stack would
        // go out of step.
        if (token == QXmlStreamReader::EndElement) {
            open.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString tag = xml.name().toString();
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        Element element {tag, xml.attributes().value(QLatin1String("class")).toString(), name};
        // Points into the list, so it is valid only until the push at the end of this round.
        const Element *parent = open.isEmpty() ? nullptr : &open.last();
        // Only directly below the root does this element name the form's class. Deeper ones of the
        // same name are left out.
        if (tag == QLatin1String("class") && open.size() == 1) {
            className = xml.readElementText();
            continue;
        }
        // Actions and submenus are added by the same element, and their texts may come later in
        // the file. Only the names are collected here.
        if (tag == QLatin1String("addaction") && parent
            && parent->widgetClass == QLatin1String("QMenu"))
            menuItems[parent->name] << name;
        if (tag == QLatin1String("property") && parent
            && (parent->tag == QLatin1String("action") || parent->tag == QLatin1String("widget"))) {
            property = name;
            propertyOwner = parent->name;
        }
        if (tag == QLatin1String("string") && parent && parent->tag == QLatin1String("property")) {
            const QString text = xml.readElementText();
            if (property == QLatin1String("text"))
                actionText[propertyOwner] = text;
            else if (property == QLatin1String("title"))
                menuTitle[propertyOwner] = text;
            continue;
        }
        open << element;
    }
    if (xml.hasError()) {
        error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    // Turns names into texts once the whole form is known. If menuFile adds actionOpen, whose text
    // is "&Open", then "&Open" maps to menuFile. A name with neither a title nor a text, such as a
    // separator, is passed over.
    for (auto menu = menuItems.cbegin(); menu != menuItems.cend(); ++menu) {
        for (const QString &item : menu.value()) {
            if (menuTitle.contains(item))
                menus.menuOfText[menuTitle.value(item)] = menu.key();
            else if (actionText.contains(item))
                menus.menuOfText[actionText.value(item)] = menu.key();
        }
    }
    return true;
}

// Called for each plain translation and for each plural form. Every form needs the placeholders of
// the source, so one that writes out "one" in place of %n is reported.
void compareWithSource(const QString &context, const Message &message, const QString &text,
                       QList<Problem> &problems)
{
    const QStringList sourcePlaceholders = placeholders(message.source);
    const QStringList translatedPlaceholders = placeholders(text);
    if (sourcePlaceholders != translatedPlaceholders)
        problems << Problem {context, message.source, Fault::Placeholders,
                             QStringLiteral("source has %1, translation %2")
                                 .arg(sourcePlaceholders.join(QLatin1Char(' ')),
                                      translatedPlaceholders.join(QLatin1Char(' ')))};
    const QStringList sourceMarkup = markup(message.source);
    const QStringList translatedMarkup = markup(text);
    // Nesting is examined only if the markup agrees, so one mistake is not reported twice. A
    // source that is itself unbalanced asks nothing of its translation.
    if (sourceMarkup != translatedMarkup)
        problems << Problem {
            context, message.source, Fault::Markup,
            QStringLiteral("source has %1, translation %2")
                .arg(sourceMarkup.join(QLatin1Char(' ')), translatedMarkup.join(QLatin1Char(' ')))};
    else if (balanced(message.source) && !balanced(text))
        problems << Problem {context, message.source, Fault::Unbalanced, text};
}

} // namespace

QString faultName(Fault fault)
{
    switch (fault) {
    case Fault::Unfinished:
        return QStringLiteral("unfinished");
    case Fault::Untranslated:
        return QStringLiteral("untranslated");
    case Fault::PluralForms:
        return QStringLiteral("plural forms");
    case Fault::Placeholders:
        return QStringLiteral("placeholders");
    case Fault::Markup:
        return QStringLiteral("markup");
    case Fault::Unbalanced:
        return QStringLiteral("unbalanced markup");
    case Fault::Accelerator:
        return QStringLiteral("accelerator");
    case Fault::DuplicateAccelerator:
        return QStringLiteral("duplicate accelerator");
    case Fault::Missing:
        return QStringLiteral("missing, the sources look it up");
    case Fault::Stale:
        return QStringLiteral("stale, the sources no longer look it up");
    }
    // Reached only by a value outside the enumeration. With no default case above, a compiler that
    // checks switches can point out a new fault without a name.
    return {};
}

Result check(const QString &tsPath, const QString &formsFolder)
{
    Result result;
    Catalogue catalogue;
    // The reader writes straight into the result's error, so returning here hands the reason to
    // the caller.
    if (!readCatalogue(tsPath, catalogue, result.error))
        return result;
    QHash<QString, FormMenus> forms;
    const QDir folder(formsFolder);
    for (const QString &name : folder.entryList({QStringLiteral("*.ui")}, QDir::Files)) {
        QString className;
        FormMenus menus;
        if (!readForm(folder.filePath(name), className, menus, result.error))
            return result;
        forms.insert(className, menus);
    }

    const int expectedForms = pluralForms(catalogue.language);
    for (const Context &context : std::as_const(catalogue.contexts)) {
        // A context without a form gets an empty set of menus, so all its texts count as one
        // group.
        const FormMenus menus = forms.value(context.name);
        // Per menu (the window's own entries under ""): accelerator -> the
        // translation that has it.
        QHash<QString, QHash<QChar, QString>> taken;
        for (const Message &message : context.messages) {
            if (message.type == QLatin1String("vanished")
                || message.type == QLatin1String("obsolete"))
                continue;
            // Reported once and not examined further, even if it already has some text.
            if (message.type == QLatin1String("unfinished")) {
                result.problems << Problem {context.name, message.source, Fault::Unfinished, {}};
                continue;
            }
            if (message.numerus) {
                // A Russian message with two forms gives "2 forms, ru has 3". The forms that are
                // there are still checked one by one.
                if (expectedForms > 0 && message.forms.size() != expectedForms)
                    result.problems << Problem {context.name, message.source, Fault::PluralForms,
                                                QStringLiteral("%1 forms, %2 has %3")
                                                    .arg(message.forms.size())
                                                    .arg(catalogue.language)
                                                    .arg(expectedForms)};
                for (const QString &form : message.forms) {
                    if (form.isEmpty())
                        result.problems
                            << Problem {context.name, message.source, Fault::Untranslated, {}};
                    else
                        compareWithSource(context.name, message, form, result.problems);
                }
                // Plural messages take no part in the accelerator checks below.
                continue;
            }
            if (message.translation.isEmpty()) {
                result.problems << Problem {context.name, message.source, Fault::Untranslated, {}};
                continue;
            }
            compareWithSource(context.name, message, message.translation, result.problems);

            const QList<QChar> keys = accelerators(message.translation);
            // Only the number has to agree, as the letter may change: "&File" can become "&Datei".
            // After a mismatch the text is not entered into its menu, so it causes no clash there.
            if (keys.size() != accelerators(message.source).size()) {
                result.problems << Problem {context.name, message.source, Fault::Accelerator,
                                            message.translation};
                continue;
            }
            // The string table's texts ("QObject") belong to many different
            // windows: keys they share say nothing.
            if (keys.isEmpty() || context.name == QLatin1String("QObject"))
                continue;
            // Looked up by source text, because the forms hold the untranslated texts. Anything
            // not in a menu gets the empty name, the window's own group.
            QHash<QChar, QString> &menu = taken[menus.menuOfText.value(message.source)];
            // Only the first accelerator counts. With "&Sichern" and "&Schneiden" in one menu the
            // second is reported and the first keeps the s, so a third text with s is again
            // compared with "&Sichern".
            const auto other = menu.constFind(keys.constFirst());
            if (other != menu.cend())
                result.problems << Problem {
                    context.name, message.source, Fault::DuplicateAccelerator,
                    QStringLiteral("%1 and %2").arg(*other, message.translation)};
            else
                menu.insert(keys.constFirst(), message.translation);
        }
    }
    return result;
}

Result compareWithSources(const QString &tsPath, const cataloguetexts::Entries &extracted)
{
    Result result;
    cataloguetexts::Entries catalogue;
    if (!cataloguetexts::read(tsPath, catalogue, result.error))
        return result;
    // Passes on the key's third part and the plural flag as well, since context and source text
    // alone may not identify the entry.
    const auto problem = [&result](const cataloguetexts::Key &key, bool numerus, Fault fault) {
        result.problems << Problem {std::get<0>(key), std::get<1>(key), fault, {},
                                    std::get<2>(key), numerus};
    };
    // An entry counts only if it is live and agrees on being plural. A text that changed from
    // singular to plural is therefore reported twice: the new kind as missing and the old one as
    // stale.
    const auto holds = [](const cataloguetexts::Entries &entries, const cataloguetexts::Key &key,
                          bool numerus) {
        const auto entry = entries.find(key);
        return entry != entries.end() && entry->second.live && entry->second.numerus == numerus;
    };
    for (const auto &[key, entry] : extracted) {
        if (!holds(catalogue, key, entry.numerus))
            problem(key, entry.numerus, Fault::Missing);
    }
    // Entries that are no longer live are not reported as stale, as they are already retired. If
    // the sources use such a text again, the loop above reports it as missing.
    for (const auto &[key, entry] : catalogue) {
        if (entry.live && !holds(extracted, key, entry.numerus))
            problem(key, entry.numerus, Fault::Stale);
    }
    return result;
}

} // namespace catalogue
