// The roles a component can play in automatic layout.
//   ILayoutElement: says how large its object would like to be (minimum, preferred, flexible share),
//     computed per axis in CalculateLayoutInput...; a value below 0 means "no opinion". Among the
//     elements of one object the highest layoutPriority with an opinion wins.
//   ILayoutController: sets rectangles, per axis: a layout group sets its children's (ILayoutGroup), a
//     fitter its own (ILayoutSelfController).
//   ILayoutIgnorer: an object that its parent's layout group leaves alone.
#pragma once

namespace platform {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};

class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
  public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace platform
