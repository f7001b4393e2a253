#!/usr/bin/env python3
"""Generates src/editors/delayedview.ui, the delay page's form.

Run from the repository root: python3 scripts/gen_delayedview_ui.py [output path]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uixml import align, document, finish, item, layout, prop, spacer, style, text, widget  # noqa: E402

OUT = os.environ.get("UI_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                               "src", "editors", "delayedview.ui")

# The check boxes' indicator: a white frame, filled gold when checked, so
# that a tick reads on the dark panel.
PANEL_STYLE = """#widget_Delayed{background-color: rgb(32, 32, 32);
border-top-left-radius: 12px;
border-top-right-radius: 12px;
border-bottom-right-radius: 12px;
border-top: 1px solid rgb(255, 255, 255);
border-bottom: 1px solid rgb(255, 255, 255);}
QLineEdit{color: rgb(0,0,0);}
QCheckBox::indicator{width: 10px;
height: 10px;
padding: 2px;
border: 1px solid rgb(255, 255, 255);
background-color: rgb(32, 32, 32);}
QCheckBox::indicator:checked{background-clip: content;
background-color: rgb(194, 167, 106);}"""

MAX = 16777215

# (row layout, delay box, its layout, delay edit, distance field,
#  polarity box, its layout, polarity check box[, feedback box, its layout, feedback check box])
INPUT_ROWS = [
    ("horizontalLayout_5", "A", "horizontalLayout", "horizontalLayout_2", "horizontalLayout_3"),
    ("horizontalLayout_6", "B", "horizontalLayout_4", "horizontalLayout_7", "horizontalLayout_8"),
    ("horizontalLayout_9", "C", "horizontalLayout_10", "horizontalLayout_11", "horizontalLayout_12"),
    ("horizontalLayout_13", "D", "horizontalLayout_14", "horizontalLayout_15", "horizontalLayout_16"),
]

OUTPUT_ROWS = [
    (1, "A", "horizontalLayout_19", "horizontalLayout_17", "horizontalLayout_18"),
    (2, "B", "horizontalLayout_38", "horizontalLayout_39", "horizontalLayout_40"),
    (3, "C", "horizontalLayout_20", "horizontalLayout_21", "horizontalLayout_22"),
    (4, "D", "horizontalLayout_23", "horizontalLayout_24", "horizontalLayout_25"),
    (5, "E", "horizontalLayout_26", "horizontalLayout_27", "horizontalLayout_28"),
    (6, "F", "horizontalLayout_29", "horizontalLayout_30", "horizontalLayout_31"),
    (7, "G", "horizontalLayout_32", "horizontalLayout_33", "horizontalLayout_34"),
    (8, "H", "horizontalLayout_35", "horizontalLayout_36", "horizontalLayout_37"),
]


def box(row, name, title, width, lay_name, spacing=None):
    b = widget(item(row), "QGroupBox", name)
    prop(b, "minimumSize", "size", (width, 0))
    prop(b, "maximumSize", "size", (width, MAX))
    text(b, title, "title")
    # Narrow margins keep two 70-px edits inside a 160-px box and twelve
    # rows inside the page's height.
    return layout(b, "QHBoxLayout", lay_name, spacing=spacing, margins=(5, 2, 5, 2))


def edit(lay, cls, name, focus=True):
    e = widget(item(lay), cls, name)
    prop(e, "minimumSize", "size", (70, 0))
    prop(e, "maximumSize", "size", (70, MAX))
    align(e, "Qt::AlignCenter")
    if not focus:
        prop(e, "focusPolicy", "enum", "Qt::NoFocus")
    return e


def check(lay, name, caption):
    c = widget(item(lay), "QCheckBox", name)
    prop(c, "layoutDirection", "enum", "Qt::RightToLeft")
    text(c, caption)
    return c


def delay_box(row, box_name, title, lay_name, delay_edit, distance, spacing=None):
    lay = box(row, box_name, title, 160, lay_name, spacing)
    edit(lay, "DLineEdit", delay_edit)
    edit(lay, "QLineEdit", distance, focus=False)


def input_row(col, row_name, c, delay_lay, phase_lay, noise_lay):
    row = layout(item(col), "QHBoxLayout", row_name, spacing=12)
    delay_box(row, "groupBox_Input" + c, "输入%s 延时" % c, delay_lay,
              "lineEdit_InputDelayed%s1" % c, "lineEdit_InputDelayed%s2" % c,
              spacing=6 if c == "B" else None)
    check(box(row, "groupBox_InputPhase" + c, "相位", 110, phase_lay), "checkBox_InputPhase" + c,
          "180")
    check(box(row, "groupBox_PreventNoise" + c, "防啸叫", 110, noise_lay),
          "checkBox_PreventNoise" + c, "打开")


def output_row(col, n, letter, row_name, delay_lay, phase_lay):
    row = layout(item(col), "QHBoxLayout", row_name, spacing=12)
    delay_box(row, "groupBox_OutDelayed%d" % n, "输出%d 延时" % n, delay_lay,
              "lineEdit_OutDelayed%s_1" % letter, "lineEdit_OutDelayed%s_2" % letter)
    check(box(row, "groupBox_OutPhase%d" % n, "相位", 110, phase_lay), "checkBox_OutPhase%d" % n,
          "180")


def main():
    root, top = document("DelayedView", "QWidget", (1115, 626))
    style(top, "QWidget{color: rgb(255, 255, 255);}")
    page = layout(top, "QGridLayout", "gridLayout", spacing=0, margins=(0, 0, 0, 0))
    panel = widget(item(page, row=0, column=0), "QWidget", "widget_Delayed")
    style(panel, PANEL_STYLE)
    h = layout(panel, "QHBoxLayout", "horizontalLayout_41", spacing=0, margins=(20, 10, 100, 10),
               stretch="5,0,4")

    inputs = layout(item(h), "QVBoxLayout", "verticalLayout", spacing=20)
    spacer(inputs, "verticalSpacer", False, (20, 40), size_type="QSizePolicy::Expanding")
    for values in INPUT_ROWS:
        input_row(inputs, *values)
    spacer(inputs, "verticalSpacer_2", False, (20, 40), size_type="QSizePolicy::Expanding")

    line = widget(item(h), "TQWidget", "widget_Line")
    prop(line, "minimumSize", "size", (300, 0))

    outputs = layout(item(h), "QVBoxLayout", "verticalLayout_2", spacing=12)
    for values in OUTPUT_ROWS:
        output_row(outputs, *values)

    finish(root, sys.argv[1] if len(sys.argv) > 1 else OUT, custom=[
        ("TQWidget", "QWidget", "tqwidget.h", True),
        ("DLineEdit", "QLineEdit", "dlineedit.h", False),
    ])


if __name__ == "__main__":
    main()
