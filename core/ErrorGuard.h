#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

// Every handler runs inside this guard: an error ends the action, is shown in the standard error
// box (through the Dialogs service) and the program goes on. Nothing may escape into the event loop.

// Message of the standard error box for a caught error: the AppError's own text, the what() of
// another standard exception, empty for anything else.
QString errorMessage(std::exception_ptr error);

// Shows an error in the standard error box (or writes it to the diagnostic log without a
// Dialogs service).
void showErrorBox(const QString &message);

// Runs the work; returns false when it ended with an error, which has then been shown.
bool runGuarded(const std::function<void()> &work);

// A callable that runs obj->method(args...) inside the guard: connect(..., guarded(this, &T::XClick)).
template <class Obj, class... Args> auto guarded(Obj *obj, void (Obj::*method)(Args...))
{
    return [obj, method](Args... args) { runGuarded([&] { (obj->*method)(std::forward<Args>(args)...); }); };
}

// The same for a lambda or other callable without arguments.
template <class F> auto guarded(F work)
{
    return [work = std::move(work)]() mutable { runGuarded(work); };
}
