/*
 * Keeps the bar's groups, each as one list of entries in which items and text lines are mixed in
 * the order they were added. Item and line indices are never stored: every query works them out by
 * scanning that list and counting entries of the wanted kind. Building and state calls check the
 * group index first and change nothing when it is out of range. The registry state is read and
 * written under regKey + "\ExBar"; loadState only touches groups that already exist, so it has to
 * run after the groups are built.
 */
#include "ui/ExBarModel.h"

#include "core/uRegistry.h"

#include <QFileInfo>

#include <algorithm>

namespace {

QString stateKey(const QString& regKey)
{
    return regKey + QStringLiteral("\\ExBar");
}

} // namespace

// ---------------------------------------------------------------- building

int TExBarModel::addGroup(const QString& caption, const QString& key)
{
    Group g;
    g.caption = caption;
    g.key = key;
    m_groups.append(g);
    // The new group is always last, so the first group gets 0.
    return int(m_groups.size()) - 1;
}

int TExBarModel::addItem(int group, const QString& caption, const QString& hint, const QIcon& icon, int page)
{
    if (!validGroup(group))
        return -1;
    Entry e;
    e.caption = caption;
    e.hint = hint;
    e.icon = icon;
    e.page = page;
    m_groups[group].entries.append(e);
    // The result counts items only: in a group holding a text line and one item, a new item gets
    // 1, while its entry index is 2.
    return itemCount(group) - 1;
}

bool TExBarModel::addText(int group, const QString& text, const QColor& color)
{
    if (!validGroup(group))
        return false;
    Entry e;
    // A text line keeps its text in caption; its hint, icon and page stay at their defaults.
    e.isItem = false;
    e.caption = text;
    e.color = color;
    m_groups[group].entries.append(e);
    return true;
}

bool TExBarModel::clearTexts(int group)
{
    if (!validGroup(group))
        return false;
    auto& entries = m_groups[group].entries;
    // remove_if keeps the items in their order, so item indices are unchanged, but the entry index
    // of every item after a removed line drops.
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.isItem; }), entries.end());
    return true;
}

void TExBarModel::clear()
{
    m_groups.clear();
    // No group is left, so no group can stay highlighted.
    m_highlighted = -1;
}

// ---------------------------------------------------------------- queries

int TExBarModel::itemCount(int group) const
{
    if (!validGroup(group))
        return 0;
    const auto& entries = m_groups[group].entries;
    return int(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.isItem; }));
}

int TExBarModel::textCount(int group) const
{
    if (!validGroup(group))
        return 0;
    // Every entry that is not an item is a text line.
    return int(m_groups[group].entries.size()) - itemCount(group);
}

QString TExBarModel::groupCaption(int group) const
{
    return validGroup(group) ? m_groups[group].caption : QString();
}

QString TExBarModel::groupKey(int group) const
{
    return validGroup(group) ? m_groups[group].key : QString();
}

QString TExBarModel::text(int group, int line) const
{
    if (!validGroup(group))
        return {};
    int n = 0;
    for (const Entry& e : m_groups[group].entries)
        if (!e.isItem && n++ == line)
            return e.caption;
    return {};
}

int TExBarModel::entryOfItem(int group, int item) const
{
    if (!validGroup(group) || item < 0)
        return -1;
    const auto& entries = m_groups[group].entries;
    // For entries [text, item, item], item 1 is found at i = 2.
    for (int i = 0, n = 0; i < int(entries.size()); ++i)
        if (entries[i].isItem && n++ == item)
            return i;
    return -1;
}

int TExBarModel::itemOfEntry(int group, int entry) const
{
    if (!validGroup(group) || entry < 0 || entry >= int(m_groups[group].entries.size()))
        return -1;
    const auto& entries = m_groups[group].entries;
    if (!entries[entry].isItem)
        return -1;
    // The items in front of the entry give its index: for [item, text, item], entry 2 is item 1.
    return int(std::count_if(entries.begin(), entries.begin() + entry, [](const Entry& e) { return e.isItem; }));
}

bool TExBarModel::isActiveItem(int group, int entry) const
{
    if (!validGroup(group))
        return false;
    const auto& entries = m_groups[group].entries;
    return entry >= 0 && entry < int(entries.size()) && entries[entry].isItem && entries[entry].enabled;
}

// ---------------------------------------------------------------- state

void TExBarModel::setPageEnabled(int page, bool enabled)
{
    // Every item with the page in every group changes together.
    for (Group& g : m_groups)
        for (Entry& e : g.entries)
            if (e.isItem && e.page == page)
                e.enabled = enabled;
}

bool TExBarModel::isPageEnabled(int page) const
{
    for (const Group& g : m_groups)
        for (const Entry& e : g.entries)
            if (e.isItem && e.page == page)
                return e.enabled;
    return false;
}

bool TExBarModel::setExpanded(int group, bool expanded)
{
    if (!validGroup(group))
        return false;
    m_groups[group].expanded = expanded;
    return true;
}

bool TExBarModel::isExpanded(int group) const
{
    return validGroup(group) && m_groups[group].expanded;
}

void TExBarModel::setHighlighted(int group)
{
    // An out-of-range group turns into -1 instead of being ignored.
    m_highlighted = validGroup(group) ? group : -1;
}

void TExBarModel::setBarWidth(int width)
{
    // For example 30 becomes 56 and 5000 becomes 1000.
    m_barWidth = std::clamp(width, int(MinimumWidth), int(MaximumWidth));
}

// ---------------------------------------------------------------- registry

QString TExBarModel::skinFile(const QString& dataDir, const QString& name)
{
    // The name comes from the registry: a path in it would reach outside the skin folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..")
        || name == QLatin1String("."))
        return {};
    QString folder = dataDir;
    // The slash is added only when missing; an empty dataDir leaves a path relative to the current
    // directory.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The first existing file wins, so a .bmp is preferred over a .png of the same name.
    for (const char* ext : {".bmp", ".BMP", ".png", ".PNG"}) {
        const QString path = folder + QStringLiteral("skin/") + name + QLatin1String(ext);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString TExBarModel::loadState(const QString& regKey, const QString& dataDir)
{
    const QString key = stateKey(regKey);
    for (Group& g : m_groups)
        if (!g.key.isEmpty())
            g.expanded = RegReadBool(key, g.key, true);
    // The stored width passes through setBarWidth, so a value out of range is clamped.
    setBarWidth(RegReadInt(key, QStringLiteral("width"), DefaultWidth));
    m_animated = RegReadBool(key, QStringLiteral("animace"), true);
    m_showCaptions = RegReadBool(key, QStringLiteral("popisky"), true);
    // A missing or empty "skin" value makes skinFile return an empty path.
    return skinFile(dataDir, RegReadString(key, QStringLiteral("skin"), QString()));
}

void TExBarModel::saveState(const QString& regKey) const
{
    const QString key = stateKey(regKey);
    for (const Group& g : m_groups)
        if (!g.key.isEmpty())
            RegWrite(key, g.key, g.expanded);
    // The settings window stores a new width with a change of the captions
    // switch; the width of the bar as it was shown then does not replace it.
    if (RegReadBool(key, QStringLiteral("popisky"), true) == m_showCaptions)
        RegWrite(key, QStringLiteral("width"), m_barWidth);
}
