#!/usr/bin/env python3
"""Regenerates the generated forms into a scratch folder and compares each with
the committed .ui file; exits non-zero, showing the differences, when any
committed form is not what its generator makes.

python3 scripts/check_generated_forms.py <scratch folder>
"""

import difflib
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
FORMS = [
    ("scripts/gen_homepageview_ui.py", "src/workarea/homepageview.ui"),
    ("scripts/gen_functionview_ui.py", "src/workarea/functionview.ui"),
    ("scripts/gen_inputview_ui.py", "src/editors/inputview.ui"),
    ("scripts/gen_inputview_ui.py", "src/editors/eqsliderview.ui"),
    ("scripts/gen_inputview_ui.py", "src/editors/deqlevelview.ui"),
    ("scripts/gen_linksettingview_ui.py", "src/dialogs/linksettingview.ui"),
    ("scripts/gen_outview_ui.py", "src/editors/outview.ui"),
    ("scripts/gen_delayedview_ui.py", "src/editors/delayedview.ui"),
]


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read().splitlines(keepends=True)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    scratch = sys.argv[1]
    os.makedirs(scratch, exist_ok=True)
    failed = False
    for script, committed in FORMS:
        generated = os.path.join(scratch, os.path.basename(committed))
        if os.path.exists(generated):
            os.remove(generated)
        subprocess.run([sys.executable, os.path.join(ROOT, script), generated], check=True)
        diff = list(difflib.unified_diff(read(os.path.join(ROOT, committed)), read(generated),
                                         committed, script))
        if diff:
            failed = True
            sys.stdout.writelines(diff)
            print("%s differs from what %s generates" % (committed, script))
        else:
            print("%s matches %s" % (committed, script))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
