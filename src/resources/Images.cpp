#include "resources/Images.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <memory>

// Outside any namespace, as Q_INIT_RESOURCE requires: the resource object of a
// static library is dropped by the linker unless something refers to it.
static void initIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace {

constexpr std::array<const char*, 22> kOutlook = {
    "00-info", "01-clenove", "02-majetek", "03-denik", "04-formulare", "05-kalendar",
    "06-akce", "07-adresar", "08-osnova", "09-nastaveni", "10-intdoklad", "11-vykazy",
    "12-zaloha", "13-pokladna", "14-fav", "15-fap", "16-banka", "17-smlouvy",
    "18-dotace", "19-vozidla", "20-prikazy-vozidlo", "21-prikazy",
};

constexpr std::array<const char*, 37> kList = {
    "00-muz", "01-zena", "02-udalost", "03-doklad", "04-akce", "05-clen", "06-majetek",
    "07-faktura", "08-poznamka", "09-narozeniny", "10-svatek", "11-kontakt",
    "12-organizace", "13-vozidlo", "14-cesta", "15-analytika", "16-syntetika",
    "17-radek", "18-slozka", "19-fotka", "20-pokladna", "21-ucet", "22-rok-aktualni",
    "23-rok", "24-smlouva", "25-sestava", "26-dotace", "27-uzavreno", "28-fav", "29-fap",
    "30-banka-prijem", "31-banka-vydej", "32-pokladna-prijem", "33-pokladna-vydej",
    "34-intdoklad", "35-zaverka", "36-pocatek",
};

constexpr std::array<const char*, 27> kTool = {
    "new", "detail", "delete", "print", "search", "save", "cancel", "refresh", "filter",
    "default-filter", "backup", "restore", "settings", "help", "exit", "import", "export",
    "script", "undelete", "report-design", "copy", "first", "previous", "next", "last",
    "zoom-in", "zoom-out",
};

QPixmap render(QSvgRenderer& svg, QSize size, qreal dpr)
{
    QPixmap pm(size * dpr);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
    }
    pm.setDevicePixelRatio(dpr);
    return pm;
}

// An icon drawn from its SVG picture when it is first shown, at the size it
// is shown in: start-up renders nothing that is not on the screen. The sizes
// it names are those a tool bar or a list asks for; any other is drawn too.
// A disabled icon is derived from the normal one the way Qt does it.
class SvgIconEngine : public QIconEngine
{
public:
    SvgIconEngine(const QString& path, QList<QSize> sizes)
        : m_path(path)
        , m_sizes(std::move(sizes))
    {
    }

    QIconEngine* clone() const override { return new SvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("ZunoSvg"); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }
    bool isNull() override { return !renderer().isValid(); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size.isEmpty())
            return {};
        // Kept per size and per look: a disabled item of the bar is painted
        // again at every repaint, its grey picture is derived once.
        const bool derived = mode != QIcon::Normal && mode != QIcon::Active;
        const quint64 key = (quint64(size.width()) << 32) | quint64(size.height());
        const quint64 derivedKey = key | (quint64(mode) << 62) | (quint64(state) << 61);
        if (derived) {
            const auto it = m_rendered.constFind(derivedKey);
            if (it != m_rendered.constEnd())
                return *it;
        }
        QPixmap normal = m_rendered.value(key);
        if (normal.isNull()) {
            if (!renderer().isValid())
                return {};
            normal = render(renderer(), size, 1.0);
            m_rendered.insert(key, normal);
        }
        if (!derived)
            return normal;
        const QPixmap look = QIcon(normal).pixmap(size, mode, state);
        m_rendered.insert(derivedKey, look);
        return look;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap pm = pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, pm);
    }

private:
    QSvgRenderer& renderer()
    {
        if (!m_renderer) {
            initIconResources();
            m_renderer = std::make_shared<QSvgRenderer>(m_path);
            if (!m_renderer->isValid())
                qWarning("missing or broken picture %s", qPrintable(m_path));
        }
        return *m_renderer;
    }

    QString m_path;
    QList<QSize> m_sizes;
    std::shared_ptr<QSvgRenderer> m_renderer;
    QHash<quint64, QPixmap> m_rendered;
};

// The icon in the resource file `path` at each of `sizes`, drawn when shown.
QIcon loadIcon(const QString& path, std::initializer_list<int> sizes)
{
    static QHash<QString, QIcon> cache;
    const auto it = cache.constFind(path);
    if (it != cache.constEnd())
        return *it;
    QList<QSize> list;
    for (const int size : sizes)
        list << QSize(size, size);
    const QIcon icon(new SvgIconEngine(path, list));
    cache.insert(path, icon);
    return icon;
}

// Its design size, and what a higher screen resolution or a larger tool bar asks for.
QIcon loadIcon(const QString& path, int designSize)
{
    return loadIcon(path, {designSize, designSize * 3 / 2, designSize * 2, designSize * 3});
}

} // namespace

QIcon OutlookIcon(int index)
{
    if (index < 0 || index >= OutlookIconCount())
        return {};
    return loadIcon(QStringLiteral(":/icons/nav/%1.svg").arg(QLatin1String(kOutlook[size_t(index)])), 32);
}

int OutlookIconCount()
{
    return int(kOutlook.size());
}

QIcon ListIcon(int index)
{
    if (index < 0 || index >= ListIconCount())
        return {};
    return loadIcon(QStringLiteral(":/icons/list/%1.svg").arg(QLatin1String(kList[size_t(index)])), 16);
}

int ListIconCount()
{
    return int(kList.size());
}

QIcon ToolIcon(const QString& name)
{
    for (const char* known : kTool)
        if (name == QLatin1String(known))
            return loadIcon(QStringLiteral(":/icons/tool/%1.svg").arg(name), 16);
    return {};
}

QStringList ToolIconNames()
{
    QStringList names;
    for (const char* known : kTool)
        names << QLatin1String(known);
    return names;
}

QIcon AppIcon()
{
    return loadIcon(QStringLiteral(":/icons/zuno.svg"), {16, 24, 32, 48, 64, 128, 256});
}

QPixmap SplashPixmap(qreal devicePixelRatio)
{
    initIconResources();
    QSvgRenderer svg(QStringLiteral(":/icons/splash.svg"));
    if (!svg.isValid())
        return {};
    return render(svg, QSize(400, 250), devicePixelRatio);
}
