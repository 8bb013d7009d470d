#pragma once

// A control of a window made the first time the program uses it, so that
// start-up does not pay for a control it keeps hidden (a list view maps over
// half a megabyte of the widget library's code). It reads like the pointer it
// stands for. Hiding it, or enabling it, before it is made leaves it unmade:
// a control is made hidden and enabled.
template <class Owner, class W>
class LazyControl {
public:
    using Maker = W* (Owner::*)();
    LazyControl(Owner* owner, Maker make) : owner_(owner), make_(make) {}
    LazyControl(const LazyControl&) = delete;
    LazyControl& operator=(const LazyControl&) = delete;

    W* get() const
    {
        if (!control_)
            control_ = (owner_->*make_)();
        return control_;
    }
    W* operator->() const { return get(); }
    operator W*() const { return get(); }
    bool made() const { return control_ != nullptr; }

    void hide()
    {
        if (control_)
            control_->hide();
    }
    void setEnabled(bool enabled)
    {
        if (control_ || !enabled)
            get()->setEnabled(enabled);
    }

private:
    Owner* owner_;
    Maker make_;
    mutable W* control_ = nullptr;
};
