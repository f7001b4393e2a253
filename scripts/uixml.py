"""Small builder for Qt Designer .ui files, shared by the form generators."""

import sys
import xml.etree.ElementTree as ET

QRC = "../../resources/resources.qrc"


def prop(parent, name, kind, value, **attrs):
    p = ET.SubElement(parent, "property", name=name, **attrs)
    if kind == "rect":
        r = ET.SubElement(p, "rect")
        for k, v in zip(("x", "y", "width", "height"), value):
            ET.SubElement(r, k).text = str(v)
    elif kind == "size":
        s = ET.SubElement(p, "size")
        ET.SubElement(s, "width").text = str(value[0])
        ET.SubElement(s, "height").text = str(value[1])
    elif kind == "sizepolicy":
        sp = ET.SubElement(p, "sizepolicy", hsizetype=value[0], vsizetype=value[1])
        ET.SubElement(sp, "horstretch").text = "0"
        ET.SubElement(sp, "verstretch").text = "0"
    elif kind == "iconset":
        i = ET.SubElement(p, "iconset", resource=QRC)
        ET.SubElement(i, "normaloff").text = value
        i.text = None
        i[-1].tail = value
    elif kind == "string_notr":
        ET.SubElement(p, "string", notr="true").text = value
    else:
        ET.SubElement(p, kind).text = str(value).lower() if kind == "bool" else str(value)
    return p


def widget(parent, cls, name):
    return ET.SubElement(parent, "widget", {"class": cls, "name": name})


def output_path(default):
    """Where a generator writes its form: the first argument when given, else default."""
    return sys.argv[1] if len(sys.argv) > 1 else default


def layout(parent, cls, name, spacing=None, margins=None, stretch=None, **extra):
    """margins: (left, top, right, bottom); None entries keep the style's default.

    Once any margin is given, uic fills the missing ones of a widget's own layout
    with 0, so a default margin is written as -1 (the layout's "use the style")."""
    attrs = {"class": cls, "name": name}
    if stretch is not None:
        attrs["stretch"] = stretch
    lay = ET.SubElement(parent, "layout", attrs)
    if spacing is not None:
        prop(lay, "spacing", "number", spacing)
    for key, value in extra.items():
        prop(lay, key, "number", value)
    if margins is not None:
        for side, value in zip(("leftMargin", "topMargin", "rightMargin", "bottomMargin"), margins):
            prop(lay, side, "number", -1 if value is None else value)
    return lay


def item(lay, **attrs):
    return ET.SubElement(lay, "item", {k: str(v) for k, v in attrs.items()})


def spacer(lay, name, horizontal, size, size_type="QSizePolicy::Expanding", **attrs):
    it = item(lay, **attrs)
    sp = ET.SubElement(it, "spacer", name=name)
    prop(sp, "orientation", "enum", "Qt::Horizontal" if horizontal else "Qt::Vertical")
    prop(sp, "sizeType", "enum", size_type)
    prop(sp, "sizeHint", "size", size, stdset="0")
    return sp


def line(lay, name, **attrs):
    """A sunken horizontal line of fixed width 10 (the row separators)."""
    w = widget(item(lay, **attrs), "Line", name)
    prop(w, "minimumSize", "size", (10, 0))
    prop(w, "maximumSize", "size", (10, 16777215))
    prop(w, "frameShadow", "enum", "QFrame::Sunken")
    prop(w, "orientation", "enum", "Qt::Horizontal")
    return w


def fixed_size(w, width, height):
    prop(w, "minimumSize", "size", (width, height))
    prop(w, "maximumSize", "size", (width, height))


def text(w, value, name="text"):
    prop(w, name, "string", value)


def style(w, sheet):
    prop(w, "styleSheet", "string_notr", sheet)


def align(w, value):
    prop(w, "alignment", "set", value)


def document(form_class, top_class, size, title="Form"):
    root = ET.Element("ui", version="4.0")
    ET.SubElement(root, "class").text = form_class
    top = widget(root, top_class, form_class)
    prop(top, "geometry", "rect", (0, 0) + size)
    text(top, title, "windowTitle")
    return root, top


def finish(root, path, custom=(), with_resources=False):
    if custom:
        cws = ET.SubElement(root, "customwidgets")
        for cls, extends, header, container in custom:
            cw = ET.SubElement(cws, "customwidget")
            ET.SubElement(cw, "class").text = cls
            ET.SubElement(cw, "extends").text = extends
            ET.SubElement(cw, "header").text = header
            if container:
                ET.SubElement(cw, "container").text = "1"
    res = ET.SubElement(root, "resources")
    if with_resources:
        ET.SubElement(res, "include", location=QRC)
    ET.SubElement(root, "connections")
    ET.indent(root, space=" ")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write(ET.tostring(root, encoding="unicode"))
        f.write("\n")
