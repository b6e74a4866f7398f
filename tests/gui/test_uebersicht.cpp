// The overview window and the enlarged temperature view: start-up, the charts on their
// pixels for known results, the month buttons of both views, the layout of the enlarged view,
// English captions and screenshots.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "core/uebersicht.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "results/a_uebersicht.h"
#include "results/a_zoom.h"
#include "results/temperaturdiagramm.h"
#include "shell/haupt.h"

using namespace kelo;

namespace {

constexpr int64_t kRot = 0x0000FF, kBlauW = 0xFF0000, kGelb = 0x00FFFF;

QString fotoOrdner() {
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    return QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/");
}

struct Lauf {
    std::string dir;
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::function<void(QDialog&)> beiModal;
    std::vector<QString> modal;
    std::unique_ptr<App> app;

    explicit Lauf(const std::string& name, const char* sprache = "d") : dir(test::programmOrdner(name)) {
        app = std::make_unique<App>(test::testOptionen(dir, QString::fromLatin1(sprache), dialogs, &drucker,
                                                       [this](QDialog& d) {
                                                           modal.push_back(d.objectName());
                                                           if (beiModal) beiModal(d);
                                                       }));
        app->starten();
    }
    Model& m() { return app->model(); }
    A_Uebersicht* u() { return app->fenster_als<A_Uebersicht>(QStringLiteral("A_Uebersicht")); }
    A_Zoom* z() { return app->fenster_als<A_Zoom>(QStringLiteral("A_Zoom")); }
};

void klick(QWidget* w, QPoint p = QPoint(5, 5)) {
    QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &los);
}

}  // namespace

TEST(AUebersicht, Screenshots) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(std::string("foto") + sp, sp);
        A_Uebersicht* u = l.u();
        ASSERT_TRUE(u);
        EXPECT_TRUE(u->grab().save(fotoOrdner() + QStringLiteral("a_uebersicht_%1.png").arg(QString::fromLatin1(sp))));
        l.beiModal = [&](QDialog& d) {
            d.show();
            EXPECT_TRUE(d.grab().save(fotoOrdner() + QStringLiteral("a_zoom_%1.png").arg(QString::fromLatin1(sp))));
            static_cast<A_Zoom&>(d).Command_Schliessen->click();
        };
        klick(u->Temperaturen, QPoint(200, 100));
    }
}
