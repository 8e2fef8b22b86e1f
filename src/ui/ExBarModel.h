#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>

// What the navigation bar shows, without any painting: its groups with their
// items and text lines, which groups are open, which one is highlighted, the
// bar's options and their registry state. TExBar owns one and paints it.
//
// Groups and items are numbered from 0 in the order they were added; an item
// index counts only the items of its group, not its text lines. An entry
// index counts items and text lines together, in the order they were added.
// Calls with an index out of range do nothing.
class TExBarModel
{
public:
    static constexpr int DefaultWidth = 200; // the longest group caption ("Účetnictví zůstatek") whole
    static constexpr int MinimumWidth = 56;
    static constexpr int MaximumWidth = 1000;

    struct Entry
    {
        bool isItem = true;
        QString caption; // the text of a text line
        QString hint;
        QIcon icon;
        int page = -1;
        QColor color; // of a text line; invalid for the palette's button text
        bool enabled = true;
    };
    struct Group
    {
        QString caption;
        QString key; // the registry value of its open state; may be empty
        QList<Entry> entries;
        bool expanded = true;
    };

    // Building; each returns false (or -1) and changes nothing for a group out of range.
    int addGroup(const QString& caption, const QString& key);
    int addItem(int group, const QString& caption, const QString& hint, const QIcon& icon, int page);
    bool addText(int group, const QString& text, const QColor& color);
    bool clearTexts(int group);
    void clear();

    bool validGroup(int group) const { return group >= 0 && group < int(m_groups.size()); }
    const QList<Group>& groups() const { return m_groups; }
    const Group& group(int group) const { return m_groups[group]; }
    int groupCount() const { return int(m_groups.size()); }
    int itemCount(int group) const;
    int textCount(int group) const;
    QString groupCaption(int group) const;
    QString groupKey(int group) const;
    QString text(int group, int line) const;
    // The entry index of an item, -1 when there is none.
    int entryOfItem(int group, int item) const;
    // The item index of an entry, -1 for a text line or an entry out of range.
    int itemOfEntry(int group, int entry) const;
    // An item that can be activated (not a text line, not disabled).
    bool isActiveItem(int group, int entry) const;

    void setPageEnabled(int page, bool enabled);
    bool isPageEnabled(int page) const; // false when no item has the page

    bool setExpanded(int group, bool expanded);
    bool isExpanded(int group) const;

    void setHighlighted(int group); // -1 for none, as is a group out of range
    int highlighted() const { return m_highlighted; }

    void setAnimated(bool animated) { m_animated = animated; }
    bool isAnimated() const { return m_animated; }
    void setShowCaptions(bool show) { m_showCaptions = show; }
    bool showCaptions() const { return m_showCaptions; }
    // Kept between MinimumWidth and MaximumWidth.
    void setBarWidth(int width);
    int barWidth() const { return m_barWidth; }

    // The state under regKey + "\ExBar": one boolean per group key (open,
    // default true), "width" (170), "animace" (true) and "popisky" (true).
    // Returns the skin picture named by "skin" (see skinFile).
    QString loadState(const QString& regKey, const QString& dataDir);
    // Writes the open state of every group with a key, and "width".
    void saveState(const QString& regKey) const;
    // The skin picture `name` (".bmp", else ".png") in dataDir + "skin/"; empty
    // when the name is empty, is not a plain file name, or no such file exists.
    static QString skinFile(const QString& dataDir, const QString& name);

private:
    QList<Group> m_groups;
    int m_highlighted = -1;
    bool m_animated = true;
    bool m_showCaptions = true;
    int m_barWidth = DefaultWidth;
};
