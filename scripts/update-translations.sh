#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Brings the translation template (i18n/zelk.ts) and every translation up to
# date with the texts in the window's code; see scripts/translations.py.
exec python3 "$(dirname "$0")/translations.py" update "$(cd "$(dirname "$0")/.." && pwd)"
