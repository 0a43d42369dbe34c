#pragma once

#include <QString>

#include <concepts>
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

// The same for a lambda or other callable; it gets the signal's arguments it takes (Qt passes as
// many as the callable accepts).
template <class F> class Guarded
{
public:
    explicit Guarded(F work) : m_work(std::move(work)) {}

    template <class... Args>
    requires std::invocable<F &, Args...>
    void operator()(Args &&...args)
    {
        runGuarded([&] { m_work(std::forward<Args>(args)...); });
    }

private:
    F m_work;
};

template <class F> Guarded<F> guarded(F work)
{
    return Guarded<F>(std::move(work));
}
