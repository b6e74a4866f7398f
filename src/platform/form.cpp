#include "platform/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace kelo {

namespace {

Form* formOf(QObject* o) {
    for (QObject* p = o; p; p = p->parent())
        if (auto* f = qobject_cast<Form*>(p)) return f;
    return nullptr;
}

// One filter on the application: key preview for the windows that ask for it, and the
// activation of a window when the user clicks into it or focuses one of its controls.
class FormEvents : public QObject {
public:
    static FormEvents& instance() {
        static FormEvents* inst = [] {
            auto* f = new FormEvents;
            qApp->installEventFilter(f);
            return f;
        }();
        return *inst;
    }
    QPointer<Form> active;

    bool eventFilter(QObject* obj, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress: {
                Form* f = formOf(obj);
                if (f && f->keyPreview && obj != f) {
                    auto* k = static_cast<QKeyEvent*>(e);
                    if (f->Form_KeyDown(k->key(), k->modifiers())) return true;
                }
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::FocusIn:
                if (obj->isWidgetType())
                    if (Form* f = formOf(obj)) f->activate();
                break;
            default: break;
        }
        return false;
    }
};

}  // namespace

Form::Form(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setFocusPolicy(Qt::ClickFocus);
    FormEvents::instance();
}

bool Form::Form_KeyDown(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F1 && helpKey) {
        helpKey();
        return true;
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Keys that a control let pass reach the window only when no control holds the focus.
    QWidget* focus = QApplication::focusWidget();
    const bool controlHasFocus = focus && focus != this && isAncestorOf(focus);
    if (!controlHasFocus && Form_KeyDown(e->key(), e->modifiers())) return;
    QWidget::keyPressEvent(e);
}

void Form::activate() {
    FormEvents& ev = FormEvents::instance();
    if (ev.active == this) return;
    ev.active = this;
    emit Activate();
}

bool Form::isActive() const { return FormEvents::instance().active == this; }

void Form::hideEvent(QHideEvent* e) {
    FormEvents& ev = FormEvents::instance();
    if (ev.active == this) ev.active = nullptr;
    QWidget::hideEvent(e);
}

}  // namespace kelo
