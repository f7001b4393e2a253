#!/usr/bin/env python3
"""Generates src/dialogs/linksettingview.ui, the link-group dialog's form.

Run from the repository root: python3 scripts/gen_linksettingview_ui.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uixml import (document, finish, fixed_size, item, layout, output_path, prop, spacer,  # noqa: E402
                   style, text, widget)

OUT = os.environ.get("UI_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "dialogs",
                   "linksettingview.ui")

PANEL_STYLE = """#widget_LinkSetting{background-color: rgb(32, 32, 32);border:2px solid rgb(194, 167, 106);}
QPushButton{background-color: rgb(194, 167, 106);color: rgb(0, 0, 0);}
QLine{background-color: rgb(194, 167, 106);}
QToolButton{border:1px solid rgb(255,255,255);background-color: rgba(255, 255, 255, 0);}"""

INPUTS = "ABCD"
OUTPUTS = [str(n) for n in range(1, 9)]


def grid_row(parent_lay, layout_name, label_name, caption, buttons):
    row = layout(item(parent_lay), "QHBoxLayout", layout_name, spacing=3)
    lab = widget(item(row), "QLabel", label_name)
    prop(lab, "minimumSize", "size", (60, 0))
    text(lab, caption)
    for name, face in buttons:
        b = widget(item(row), "QToolButton", name)
        fixed_size(b, 20, 20)
        text(b, face)
    spacer(row, layout_name.replace("horizontalLayout", "horizontalSpacer_row"), True, (40, 20))


def reset_row(parent_lay, layout_name, button_name, caption):
    row = layout(item(parent_lay), "QHBoxLayout", layout_name)
    spacer(row, layout_name.replace("horizontalLayout", "horizontalSpacer_reset"), True, (40, 20))
    b = widget(item(row), "QPushButton", button_name)
    prop(b, "minimumSize", "size", (120, 0))
    style(b, "")
    text(b, caption)


def main():
    root, top = document("LinkSettingView", "QWidget", (442, 446))
    style(top, "color: rgb(255, 255, 255);")
    grid = layout(top, "QGridLayout", "gridLayout", spacing=0, margins=(3, 3, 3, 3))
    panel = widget(item(grid, row=0, column=0), "QWidget", "widget_LinkSetting")
    style(panel, PANEL_STYLE)
    # Clear of the panel's 2 px border, also when hidden rows leave the
    # output reset button at the bottom.
    centre = layout(panel, "QHBoxLayout", "horizontalLayout_15", stretch="1,9,1",
                    margins=(9, 9, 9, 9))
    spacer(centre, "horizontalSpacer_left", True, (34, 20))
    column = layout(item(centre), "QVBoxLayout", "verticalLayout_3")
    spacer(centre, "horizontalSpacer_right", True, (34, 20))

    inputs = layout(item(column), "QVBoxLayout", "verticalLayout")
    for x, row_letter in enumerate(INPUTS):
        layout_name = "horizontalLayout" if x == 0 else "horizontalLayout_%d" % (x + 1)
        buttons = [("toolButton_Input%s_%s" % (row_letter, c), c) for c in INPUTS[x:]]
        grid_row(inputs, layout_name, "label_Input" + row_letter, "输入 %s=" % row_letter, buttons)
    reset_row(column, "horizontalLayout_13", "pushButton_InputMarshal", "重置输入编组")

    separator = widget(item(column), "Line", "line")
    prop(separator, "frameShadow", "enum", "QFrame::Sunken")
    prop(separator, "orientation", "enum", "Qt::Horizontal")

    outputs = layout(item(column), "QVBoxLayout", "verticalLayout_2")
    for x, row_number in enumerate(OUTPUTS):
        buttons = [("toolButton_Out%s_%s" % (row_number, c), c) for c in OUTPUTS[x:]]
        grid_row(outputs, "horizontalLayout_%d" % (x + 5), "label_Out" + row_number,
                 "输出 %s=" % row_number, buttons)
    reset_row(column, "horizontalLayout_14", "pushButton_OutMarshal", "重置输出编组")

    finish(root, output_path(OUT))


if __name__ == "__main__":
    main()
