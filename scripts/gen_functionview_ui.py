#!/usr/bin/env python3
"""Generates src/workarea/functionview.ui, the work area's form.

Run from the repository root (an optional argument names another output file):
python3 scripts/gen_functionview_ui.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uixml import (output_path, align, document, finish, item, layout, prop, spacer, style, text,  # noqa: E402
                   widget)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "workarea",
                   "functionview.ui")

TOOL_ICONS = {
    "toolButton_Import": "tochannel", "toolButton_Save": "save", "toolButton_Storage": "storage",
    "toolButton_Call": "refresh", "toolButton_Link": "link", "toolButton_Copy": "copy",
    "toolButton_FactoryReset": "factoryreset", "toolButton_Setting": "setting",
    "toolButton_User": "user", "toolButton_Password": "password", "toolButton_Versions": "about",
}

PAGE_BUTTONS = (["pushButton_Homepage", "pushButton_Delayed"]
                + ["pushButton_Input" + c for c in "ABCD"]
                + ["pushButton_Out%d" % n for n in range(1, 9)])


def tool_button(lay, name):
    w = widget(item(lay), "QToolButton", name)
    text(w, "导入")
    prop(w, "icon", "iconset", ":/img/image/%s.png" % TOOL_ICONS[name])
    prop(w, "iconSize", "size", (32, 32))
    prop(w, "toolButtonStyle", "enum", "Qt::ToolButtonTextUnderIcon")


def link_group(lay, label_name, label_text, boxes):
    lab = widget(item(lay, row=0, column=0, colspan=len(boxes)), "QLabel", label_name)
    text(lab, label_text)
    align(lab, "Qt::AlignCenter")
    for col, (name, caption) in enumerate(boxes):
        box = widget(item(lay, row=1, column=col), "QCheckBox", name)
        text(box, caption)
        prop(box, "checked", "bool", False)


def main():
    root, top = document("FunctionView", "QWidget", (1148, 750))
    style(top, "")
    grid3 = layout(top, "QGridLayout", "gridLayout_3", spacing=0, margins=(0, 0, 0, 0))
    fun = widget(item(grid3, row=0, column=0), "QWidget", "widget_Fun")
    style(fun, "#widget_Fun{background-color: rgb(62, 62, 62);}\n"
               "QPushButton{color: rgb(255, 255, 255);}")
    v2 = layout(fun, "QVBoxLayout", "verticalLayout_2", margins=(2, None, 2, 2))

    # Tool bar.
    bar = widget(item(v2), "QWidget", "widget_Function")
    style(bar, "QWidget{color: rgb(255, 255, 255);\nbackground-color: rgb(7, 7, 7);\n"
               "border-radius: 3px;}")
    h3 = layout(bar, "QHBoxLayout", "horizontalLayout_3", spacing=0, margins=(None, 2, None, 2))
    h1 = layout(item(h3), "QHBoxLayout", "horizontalLayout")
    for name in ("toolButton_Import", "toolButton_Save", "toolButton_Storage", "toolButton_Call"):
        tool_button(h1, name)
    spacer(h3, "horizontalSpacer", True, (28, 20))
    g1 = layout(item(h3), "QGridLayout", "gridLayout")
    link_group(g1, "label_InputLink", "_________________输入联调________________",
               [("checkBox_" + c, c) for c in "ABCD"])
    spacer(h3, "horizontalSpacer_2", True, (29, 20))
    g2 = layout(item(h3), "QGridLayout", "gridLayout_2")
    link_group(g2, "label_OutLink", "_________________输出联调________________",
               [("checkBox_OutLink%d" % n, str(n)) for n in range(1, 9)])
    spacer(h3, "horizontalSpacer_3", True, (28, 20))
    h2 = layout(item(h3), "QHBoxLayout", "horizontalLayout_2")
    for name in ("toolButton_Link", "toolButton_Copy", "toolButton_FactoryReset",
                 "toolButton_Setting", "toolButton_User", "toolButton_Password",
                 "toolButton_Versions"):
        tool_button(h2, name)

    # Page stack and page buttons.
    stacked = widget(item(v2), "QWidget", "widget_Stacked")
    style(stacked, "#widget_Stacked{border-top: 1px solid rgb(255, 255, 255);\n"
                   "border-bottom: 1px solid rgb(255, 255, 255);}")
    v1 = layout(stacked, "QVBoxLayout", "verticalLayout", spacing=0, margins=(1, None, 1, 0))
    # A PageStack, named a plain widget, so that uic builds the home page
    # inside it (see pagestack.h); the work area stacks it and builds the
    # editor pages itself, since it may leave them until first shown.
    stack = widget(item(v1), "PageStack", "stackedWidget")
    widget(stack, "HomePageView", "page_Home")
    iface = widget(item(v1), "QWidget", "widget_Interface")
    style(iface, "QPushButton{background-color: rgb(55, 55, 55);\n"
                 "border-bottom-left-radius: 7px;\nborder-bottom-right-radius: 7px;\n"
                 "border: 1px solid rgb(182,182,182);}")
    h4 = layout(iface, "QHBoxLayout", "horizontalLayout_4", spacing=0, margins=(1, 0, 0, None))
    for name in PAGE_BUTTONS:
        b = widget(item(h4), "QPushButton", name)
        prop(b, "minimumSize", "size", (80, 20))
        prop(b, "maximumSize", "size", (80, 16777215))
        text(b, "")
    spacer(h4, "horizontalSpacer_4", True, (18, 20))

    finish(root, output_path(OUT), custom=[
        ("PageStack", "QWidget", "pagestack.h", True),
        ("HomePageView", "QWidget", "homepageview.h", True),
    ], with_resources=True)


if __name__ == "__main__":
    main()
