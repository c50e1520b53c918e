<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>RPN Financial Calculator</source>
        <translation>UPN-Finanzrechner</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>cannot create a file beside it (%1)</source>
        <translation>neben der Datei lässt sich keine weitere anlegen (%1)</translation>
    </message>
    <message>
        <source>cannot write it (%1)</source>
        <translation>die Datei lässt sich nicht schreiben (%1)</translation>
    </message>
    <message>
        <source>cannot set its permissions (%1)</source>
        <translation>die Zugriffsrechte der Datei lassen sich nicht setzen (%1)</translation>
    </message>
    <message>
        <source>cannot flush it to disk (%1)</source>
        <translation>die Datei lässt sich nicht auf den Datenträger schreiben (%1)</translation>
    </message>
    <message>
        <source>cannot close it (%1)</source>
        <translation>die Datei lässt sich nicht schließen (%1)</translation>
    </message>
    <message>
        <source>cannot replace it (%1)</source>
        <translation>die Datei lässt sich nicht ersetzen (%1)</translation>
    </message>
</context>
<context>
    <name>BondSheet</name>
    <message>
        <source>Type the settlement date.</source>
        <translation>Geben Sie das Abrechnungsdatum ein.</translation>
    </message>
    <message>
        <source>Type the maturity date.</source>
        <translation>Geben Sie das Fälligkeitsdatum ein.</translation>
    </message>
    <message>
        <source>Type the coupon in percent a year, 0 for none.</source>
        <translation>Geben Sie den Kupon in Prozent im Jahr ein, 0 für keinen.</translation>
    </message>
    <message>
        <source>Type the redemption per 100.</source>
        <translation>Geben Sie die Rückzahlung je 100 ein.</translation>
    </message>
    <message>
        <source>Type the clean price per 100.</source>
        <translation>Geben Sie den Kurs ohne Stückzinsen je 100 ein.</translation>
    </message>
    <message>
        <source>Type the yield in percent a year.</source>
        <translation>Geben Sie die Rendite in Prozent im Jahr ein.</translation>
    </message>
</context>
<context>
    <name>BondsWindow</name>
    <message>
        <source>Bonds</source>
        <translation>Anleihen</translation>
    </message>
    <message>
        <source>The bond</source>
        <translation>Die Anleihe</translation>
    </message>
    <message>
        <source>Settlement date</source>
        <translation>Abrechnungsdatum</translation>
    </message>
    <message>
        <source>Maturity date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Coupon in percent a year</source>
        <translation>Kupon in Prozent im Jahr</translation>
    </message>
    <message>
        <source>Redemption per 100 of face</source>
        <translation>Rückzahlung je 100 Nennwert</translation>
    </message>
    <message>
        <source>Coupons a year</source>
        <translation>Kupons im Jahr</translation>
    </message>
    <message>
        <source>1 (annual)</source>
        <translation>1 (jährlich)</translation>
    </message>
    <message>
        <source>2 (semiannual)</source>
        <translation>2 (halbjährlich)</translation>
    </message>
    <message>
        <source>4 (quarterly)</source>
        <translation>4 (vierteljährlich)</translation>
    </message>
    <message>
        <source>Day-count basis</source>
        <translation>Zinstagebasis</translation>
    </message>
    <message>
        <source>0: US 30/360 (NASD)</source>
        <translation>0: US 30/360 (NASD)</translation>
    </message>
    <message>
        <source>1: actual/actual</source>
        <translation>1: tatsächlich/tatsächlich</translation>
    </message>
    <message>
        <source>2: actual/360</source>
        <translation>2: tatsächlich/360</translation>
    </message>
    <message>
        <source>3: actual/365</source>
        <translation>3: tatsächlich/365</translation>
    </message>
    <message>
        <source>4: European 30/360</source>
        <translation>4: Europäisch 30/360</translation>
    </message>
    <message>
        <source>Yield in percent a year</source>
        <translation>Rendite in Prozent im Jahr</translation>
    </message>
    <message>
        <source>Clean price per 100 of face</source>
        <translation>Kurs ohne Stückzinsen je 100 Nennwert</translation>
    </message>
    <message>
        <source>or from the price</source>
        <translation>oder aus dem Kurs</translation>
    </message>
    <message>
        <source>or from the yield</source>
        <translation>oder aus der Rendite</translation>
    </message>
    <message>
        <source>&amp;Settlement:</source>
        <translation>&amp;Abrechnung:</translation>
    </message>
    <message>
        <source>&amp;Maturity:</source>
        <translation>&amp;Fälligkeit:</translation>
    </message>
    <message>
        <source>&amp;Coupon % a year:</source>
        <translation>&amp;Kupon % im Jahr:</translation>
    </message>
    <message>
        <source>&amp;Redemption:</source>
        <translation>&amp;Rückzahlung:</translation>
    </message>
    <message>
        <source>Coupons a &amp;year:</source>
        <translation>Kupons im &amp;Jahr:</translation>
    </message>
    <message>
        <source>&amp;Basis:</source>
        <translation>Zins&amp;tagebasis:</translation>
    </message>
    <message>
        <source>Y&amp;ield % a year:</source>
        <translation>R&amp;endite % im Jahr:</translation>
    </message>
    <message>
        <source>Clean &amp;price:</source>
        <translation>&amp;Kurs ohne Stückzinsen:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Clean price:</source>
        <translation>Kurs ohne Stückzinsen:</translation>
    </message>
    <message>
        <source>Clean price per 100</source>
        <translation>Kurs ohne Stückzinsen je 100</translation>
    </message>
    <message>
        <source>Yield % a year:</source>
        <translation>Rendite % im Jahr:</translation>
    </message>
    <message>
        <source>Accrued interest:</source>
        <translation>Stückzinsen:</translation>
    </message>
    <message>
        <source>Accrued interest per 100</source>
        <translation>Stückzinsen je 100</translation>
    </message>
    <message>
        <source>Dirty price:</source>
        <translation>Kurs mit Stückzinsen:</translation>
    </message>
    <message>
        <source>Dirty price per 100</source>
        <translation>Kurs mit Stückzinsen je 100</translation>
    </message>
    <message>
        <source>Macaulay duration:</source>
        <translation>Macaulay-Duration:</translation>
    </message>
    <message>
        <source>Macaulay duration in years</source>
        <translation>Macaulay-Duration in Jahren</translation>
    </message>
    <message>
        <source>Modified duration:</source>
        <translation>Modifizierte Duration:</translation>
    </message>
    <message>
        <source>Modified duration in years</source>
        <translation>Modifizierte Duration in Jahren</translation>
    </message>
    <message>
        <source>Bond note</source>
        <translation>Hinweis zur Anleihe</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>CashFlowFile</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>einen Tabulator</translation>
    </message>
    <message>
        <source>there are no cash flows</source>
        <translation>es gibt keine Zahlungen</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation>mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <translation>ein Anführungszeichen wird nicht geschlossen</translation>
    </message>
    <message>
        <source>a closing quote is followed by more than blanks</source>
        <translation>auf ein schließendes Anführungszeichen folgt mehr als Leerraum</translation>
    </message>
    <message>
        <source>the fields are separated by %1 here, by %2 on line %3</source>
        <translation>die Felder sind hier durch %1 getrennt, in Zeile %3 durch %2</translation>
    </message>
    <message>
        <source>more fields than an amount and a count</source>
        <translation>mehr Felder als Betrag und Anzahl</translation>
    </message>
    <message>
        <source>the amount is not a number</source>
        <translation>der Betrag ist keine Zahl</translation>
    </message>
    <message>
        <source>the amount %1 is not a number</source>
        <translation>der Betrag %1 ist keine Zahl</translation>
    </message>
    <message>
        <source>the amount is out of range</source>
        <translation>der Betrag liegt außerhalb des Wertebereichs</translation>
    </message>
    <message>
        <source>the amount %1 is out of range</source>
        <translation>der Betrag %1 liegt außerhalb des Wertebereichs</translation>
    </message>
    <message>
        <source>the amount must be a finite number</source>
        <translation>der Betrag muss eine endliche Zahl sein</translation>
    </message>
    <message>
        <source>the count is not a whole number from 1 to %1</source>
        <translation>die Anzahl ist keine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>the count %1 is not a whole number from 1 to %2</source>
        <translation>die Anzahl %1 ist keine ganze Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>the first row is CF0 and its count must be 1</source>
        <translation>die erste Zeile ist CF0, ihre Anzahl muss 1 sein</translation>
    </message>
    <message>
        <source>line %1: %2 (the line starts: %3)</source>
        <translation>Zeile %1: %2 (die Zeile beginnt: %3)</translation>
    </message>
    <message>
        <source>line %1: %2 (the line reads: %3)</source>
        <translation>Zeile %1: %2 (die Zeile lautet: %3)</translation>
    </message>
    <message>
        <source>this row has a date and the rows above have none: dated and undated rows do not mix</source>
        <translation>diese Zeile hat ein Datum und die Zeilen darüber keines: datierte und undatierte Zeilen werden nicht gemischt</translation>
    </message>
    <message>
        <source>this row has no date and the rows above have one: dated and undated rows do not mix</source>
        <translation>diese Zeile hat kein Datum und die Zeilen darüber eines: datierte und undatierte Zeilen werden nicht gemischt</translation>
    </message>
    <message>
        <source>more fields than a date and an amount</source>
        <translation>mehr Felder als Datum und Betrag</translation>
    </message>
</context>
<context>
    <name>CashFlowSheet</name>
    <message>
        <source>there is no row %1</source>
        <translation>es gibt keine Zeile %1</translation>
    </message>
    <message>
        <source>the amount of %1 is not a number: %2</source>
        <translation>der Betrag von %1 ist keine Zahl: %2</translation>
    </message>
    <message>
        <source>the amount of %1 must be a finite number</source>
        <translation>der Betrag von %1 muss eine endliche Zahl sein</translation>
    </message>
    <message>
        <source>the count of %1 must be a whole number from 1 to %2</source>
        <translation>die Anzahl von %1 muss eine ganze Zahl von 1 bis %2 sein</translation>
    </message>
    <message>
        <source>CF0 is the flow now and counts once</source>
        <translation>CF0 ist die Zahlung jetzt und zählt einmal</translation>
    </message>
    <message>
        <source>a worksheet holds at most %1 rows</source>
        <translation>ein Arbeitsblatt fasst höchstens %1 Zeilen</translation>
    </message>
    <message>
        <source>the date of %1 is refused: %2</source>
        <translation>das Datum von %1 wird abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1 has no date</source>
        <translation>%1 hat kein Datum</translation>
    </message>
</context>
<context>
    <name>CashFlowsWindow</name>
    <message>
        <source>The rows in %1 were not taken: %2.</source>
        <translation>Die Zeilen aus %1 wurden nicht übernommen: %2.</translation>
    </message>
    <message>
        <source>Import Cash Flows</source>
        <translation>Zahlungsreihe importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 could not be read as cash flows.</source>
        <translation>%1 konnte nicht als Zahlungsreihe gelesen werden.</translation>
    </message>
    <message>
        <source>Export Cash Flows as CSV</source>
        <translation>Zahlungsreihe als CSV exportieren</translation>
    </message>
    <message>
        <source>The cash flows could not be saved in %1: %2.</source>
        <translation>Die Zahlungsreihe konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Print Cash Flows</source>
        <translation>Zahlungsreihe drucken</translation>
    </message>
    <message>
        <source>Zelk cash flows</source>
        <translation>Zelk-Zahlungsreihe</translation>
    </message>
    <message>
        <source>The cash flows could not be printed: %1.</source>
        <translation>Die Zahlungsreihe konnte nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>Cash flows at %1 % per period</source>
        <translation>Zahlungsreihe bei %1 % pro Periode</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>NPV: %1</source>
        <translation>Kapitalwert: %1</translation>
    </message>
    <message>
        <source>NFV: %1</source>
        <translation>Endwert: %1</translation>
    </message>
    <message>
        <source>IRR: %1</source>
        <translation>Interner Zinsfuß: %1</translation>
    </message>
    <message>
        <source>MIRR: %1</source>
        <translation>Modifizierter interner Zinsfuß: %1</translation>
    </message>
    <message>
        <source>PAYBACK: %1</source>
        <translation>Amortisationsdauer: %1</translation>
    </message>
    <message>
        <source>Paste Rows</source>
        <translation>Zeilen einfügen</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>der Zwischenablage</translation>
    </message>
    <message>
        <source>Cash Flows</source>
        <translation>Zahlungsreihe</translation>
    </message>
    <message>
        <source>Cash flows: amount and count of each row</source>
        <translation>Zahlungsreihe: Betrag und Anzahl jeder Zeile</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>Zeile &amp;anhängen</translation>
    </message>
    <message>
        <source>&amp;Insert Row</source>
        <translation>Zeile &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>Zeile &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV i&amp;mportieren...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Rate in percent per period</source>
        <translation>Zinssatz in Prozent pro Periode</translation>
    </message>
    <message>
        <source>From &amp;i</source>
        <translation>Aus &amp;i</translation>
    </message>
    <message>
        <source>Reinvestment rate in percent per period</source>
        <translation>Wiederanlagezins in Prozent pro Periode</translation>
    </message>
    <message>
        <source>the rate</source>
        <translation>der Zinssatz</translation>
    </message>
    <message>
        <source>Rate note</source>
        <translation>Hinweis zum Zinssatz</translation>
    </message>
    <message>
        <source>Rate %:</source>
        <translation>Zinssatz %:</translation>
    </message>
    <message>
        <source>Reinvest %:</source>
        <translation>Wiederanlage %:</translation>
    </message>
    <message>
        <source>Net present value</source>
        <translation>Kapitalwert</translation>
    </message>
    <message>
        <source>Net future value</source>
        <translation>Endwert</translation>
    </message>
    <message>
        <source>Internal rates of return</source>
        <translation>Interne Zinsfüße</translation>
    </message>
    <message>
        <source>Internal rate note</source>
        <translation>Hinweis zum internen Zinsfuß</translation>
    </message>
    <message>
        <source>Modified internal rate</source>
        <translation>Modifizierter interner Zinsfuß</translation>
    </message>
    <message>
        <source>Discounted payback</source>
        <translation>Dynamische Amortisationsdauer</translation>
    </message>
    <message>
        <source>NPV:</source>
        <translation>Kapitalwert:</translation>
    </message>
    <message>
        <source>NPV to X</source>
        <translation>Kapitalwert nach X</translation>
    </message>
    <message>
        <source>NFV:</source>
        <translation>Endwert:</translation>
    </message>
    <message>
        <source>NFV to X</source>
        <translation>Endwert nach X</translation>
    </message>
    <message>
        <source>IRR %:</source>
        <translation>IZF %:</translation>
    </message>
    <message>
        <source>IRR % to X</source>
        <translation>Interner Zinsfuß nach X</translation>
    </message>
    <message>
        <source>MIRR %:</source>
        <translation>Mod. IZF %:</translation>
    </message>
    <message>
        <source>MIRR % to X</source>
        <translation>Modifizierter interner Zinsfuß nach X</translation>
    </message>
    <message>
        <source>Payback:</source>
        <translation>Amortisation:</translation>
    </message>
    <message>
        <source>Payback to X</source>
        <translation>Amortisationsdauer nach X</translation>
    </message>
    <message>
        <source>To X</source>
        <translation>Nach X</translation>
    </message>
    <message>
        <source>Refused: %1.</source>
        <translation>Abgelehnt: %1.</translation>
    </message>
    <message>
        <source>The rate is not a number: %1.</source>
        <translation>Der Zinssatz ist keine Zahl: %1.</translation>
    </message>
    <message>
        <source>The reinvestment rate is not a number: %1.</source>
        <translation>Der Wiederanlagezins ist keine Zahl: %1.</translation>
    </message>
    <message>
        <source>period %1</source>
        <translation>Periode %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>%1 rates: choose one.</source>
        <translation>Zinsfüße: %1 – bitte einen wählen.</translation>
    </message>
    <message>
        <source>The cash flows cannot be exported: %1.</source>
        <translation>Die Zahlungsreihe kann nicht exportiert werden: %1.</translation>
    </message>
    <message>
        <source>Cash flows on their dates at %1 % a year</source>
        <translation>Zahlungsreihe nach Datum bei %1 % pro Jahr</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>XNPV: %1</source>
        <translation>Kapitalwert (XNPV): %1</translation>
    </message>
    <message>
        <source>XIRR: %1</source>
        <translation>Interner Zinsfuß (XIRR): %1</translation>
    </message>
    <message>
        <source>Da&amp;ted</source>
        <translation>Da&amp;tiert</translation>
    </message>
    <message>
        <source>Dated: each row on a date</source>
        <translation>Datiert: jede Zeile an einem Datum</translation>
    </message>
    <message>
        <source>Each row one flow on its date, the rate a year (XNPV, XIRR)</source>
        <translation>Jede Zeile eine Zahlung an ihrem Datum, der Zinssatz pro Jahr (XNPV, XIRR)</translation>
    </message>
    <message>
        <source>the date of CF%1 is refused: %2</source>
        <translation>das Datum von CF%1 wird abgelehnt: %2</translation>
    </message>
    <message>
        <source>Cash flows: amount and date of each row</source>
        <translation>Zahlungsreihe: Betrag und Datum jeder Zeile</translation>
    </message>
    <message>
        <source>Rate % a year:</source>
        <translation>Zinssatz % p. a.:</translation>
    </message>
    <message>
        <source>Rate in percent a year</source>
        <translation>Zinssatz in Prozent pro Jahr</translation>
    </message>
    <message>
        <source>XNPV:</source>
        <translation>Kapitalwert (XNPV):</translation>
    </message>
    <message>
        <source>XIRR % a year:</source>
        <translation>IZF (XIRR) % p. a.:</translation>
    </message>
    <message>
        <source>none for dated flows</source>
        <translation>keiner bei datierten Zahlungen</translation>
    </message>
</context>
<context>
    <name>DateCellDelegate</name>
    <message>
        <source>Date of %1</source>
        <translation>Datum von %1</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>%1 from a calendar</source>
        <translation>%1 aus einem Kalender</translation>
    </message>
    <message>
        <source>Pick the date from a calendar</source>
        <translation>Datum aus einem Kalender wählen</translation>
    </message>
    <message>
        <source>Type a date as YYYY-MM-DD.</source>
        <translation>Geben Sie ein Datum als JJJJ-MM-TT ein.</translation>
    </message>
</context>
<context>
    <name>DatesWindow</name>
    <message>
        <source>To X</source>
        <translation>Nach X</translation>
    </message>
    <message>
        <source>Type a whole number of days, negative to go back.</source>
        <translation>Geben Sie eine ganze Zahl von Tagen ein, negativ für zurück.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of days.</source>
        <translation>„%1“ ist keine ganze Zahl von Tagen.</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datumsrechnung</translation>
    </message>
    <message>
        <source>Days between two dates</source>
        <translation>Tage zwischen zwei Daten</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Anfangsdatum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Actual days</source>
        <translation>Tatsächliche Tage</translation>
    </message>
    <message>
        <source>Days on the 30/360 basis</source>
        <translation>Tage nach der 30/360-Methode</translation>
    </message>
    <message>
        <source>Actual days to X</source>
        <translation>Tatsächliche Tage nach X</translation>
    </message>
    <message>
        <source>Enters the actual days into X as if typed</source>
        <translation>Gibt die tatsächlichen Tage in X ein, wie getippt</translation>
    </message>
    <message>
        <source>30/360 days to X</source>
        <translation>30/360-Tage nach X</translation>
    </message>
    <message>
        <source>Enters the 30/360 days into X as if typed</source>
        <translation>Gibt die 30/360-Tage in X ein, wie getippt</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Actual days:</source>
        <translation>Tatsächliche Tage:</translation>
    </message>
    <message>
        <source>30/360 days:</source>
        <translation>30/360-Tage:</translation>
    </message>
    <message>
        <source>A date plus or minus days</source>
        <translation>Ein Datum plus oder minus Tage</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Ausgangsdatum</translation>
    </message>
    <message>
        <source>Days to add, negative to subtract</source>
        <translation>Zu addierende Tage, negativ zum Abziehen</translation>
    </message>
    <message>
        <source>Days note</source>
        <translation>Hinweis zu den Tagen</translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation>Ergebnisdatum</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>needs two valid dates</source>
        <translation>braucht zwei gültige Daten</translation>
    </message>
    <message>
        <source>needs a valid date and a number of days</source>
        <translation>braucht ein gültiges Datum und eine Anzahl Tage</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%2, %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 minus %2 day(s) is outside the range of dates: the result is before 1582-10-15</source>
        <translation>
            <numerusform>%1 minus %2 Tag liegt außerhalb des Datumsbereichs: das Ergebnis läge vor dem 1582-10-15</numerusform>
            <numerusform>%1 minus %2 Tage liegt außerhalb des Datumsbereichs: das Ergebnis läge vor dem 1582-10-15</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %2 day(s) is outside the range of dates: the result is after 9999-12-31</source>
        <translation>
            <numerusform>%1 plus %2 Tag liegt außerhalb des Datumsbereichs: das Ergebnis läge nach dem 9999-12-31</numerusform>
            <numerusform>%1 plus %2 Tage liegt außerhalb des Datumsbereichs: das Ergebnis läge nach dem 9999-12-31</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>as typed: received positive, paid negative</source>
        <translation>wie eingegeben: Erhaltenes positiv, Gezahltes negativ</translation>
    </message>
    <message>
        <source>as a loan: PV received, payments and FV paid</source>
        <translation>als Darlehen: PV erhalten, Raten und FV gezahlt</translation>
    </message>
    <message>
        <source>as savings: payments paid, FV received</source>
        <translation>als Sparplan: Raten gezahlt, FV erhalten</translation>
    </message>
    <message>
        <source>n is not a positive whole number of periods</source>
        <translation>n ist keine positive ganze Zahl von Perioden</translation>
    </message>
    <message>
        <source>%1 % per period</source>
        <translation>%1 % pro Periode</translation>
    </message>
    <message>
        <source>No cash flow yet: %1.</source>
        <translation>Noch kein Zahlungsstrom: %1.</translation>
    </message>
    <message>
        <source>Nothing now</source>
        <translation>Jetzt nichts</translation>
    </message>
    <message>
        <source>Receive %1 now</source>
        <translation>Jetzt %1 erhalten</translation>
    </message>
    <message>
        <source>Pay %1 now</source>
        <translation>Jetzt %1 zahlen</translation>
    </message>
    <message>
        <source>1 period</source>
        <translation>1 Periode</translation>
    </message>
    <message>
        <source>%1 periods</source>
        <translation>%1 Perioden</translation>
    </message>
    <message>
        <source>no payments over %1</source>
        <translation>%1 lang keine Raten</translation>
    </message>
    <message>
        <source>receive %1 at the beginning of each of %2</source>
        <translation>%2 lang jeweils zu Beginn %1 erhalten</translation>
    </message>
    <message>
        <source>pay %1 at the beginning of each of %2</source>
        <translation>%2 lang jeweils zu Beginn %1 zahlen</translation>
    </message>
    <message>
        <source>receive %1 at the end of each of %2</source>
        <translation>%2 lang jeweils am Ende %1 erhalten</translation>
    </message>
    <message>
        <source>pay %1 at the end of each of %2</source>
        <translation>%2 lang jeweils am Ende %1 zahlen</translation>
    </message>
    <message>
        <source>%1 at the end</source>
        <translation>am Ende %1</translation>
    </message>
    <message>
        <source>receive %1 at the end</source>
        <translation>am Ende %1 erhalten</translation>
    </message>
    <message>
        <source>pay %1 at the end</source>
        <translation>am Ende %1 zahlen</translation>
    </message>
    <message>
        <source>%1; %2 at %3; %4</source>
        <translation>%1; %2, bei %3; %4</translation>
    </message>
    <message>
        <source>FV is read as received because without PV it goes against the payments</source>
        <translation>FV gilt als erhalten, weil es ohne PV den Raten entgegenläuft</translation>
    </message>
    <message>
        <source>FV is read as paid because a positive FV goes against PV</source>
        <translation>FV gilt als gezahlt, weil ein positiver FV dem PV entgegenläuft</translation>
    </message>
    <message>
        <source>FV is read as received because a negative FV goes the way PV goes</source>
        <translation>FV gilt als erhalten, weil ein negativer FV in dieselbe Richtung geht wie PV</translation>
    </message>
    <message>
        <source>FV is read as paid because a positive FV goes with the payments</source>
        <translation>FV gilt als gezahlt, weil ein positiver FV mit den Raten geht</translation>
    </message>
    <message>
        <source>FV is read as received because a negative FV goes against the payments</source>
        <translation>FV gilt als erhalten, weil ein negativer FV den Raten entgegenläuft</translation>
    </message>
    <message>
        <source>PV is read as received and PMT as paid because the keys take their amounts only</source>
        <translation>PV gilt als erhalten und PMT als gezahlt, weil die Tasten nur ihre Beträge nehmen</translation>
    </message>
    <message>
        <source>PV is read as received because the keys take its amount only</source>
        <translation>PV gilt als erhalten, weil die Tasten nur seinen Betrag nehmen</translation>
    </message>
    <message>
        <source>PMT is read as paid because the keys take its amount only</source>
        <translation>PMT gilt als gezahlt, weil die Tasten nur seinen Betrag nehmen</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>as the keys compute</source>
        <translation>so, wie die Tasten rechnen</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>DiagramPainter</name>
    <message>
        <source>1 payment</source>
        <translation>1 Rate</translation>
    </message>
    <message>
        <source>%1 payments</source>
        <translation>%1 Raten</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <translation>Gezeichnet %1</translation>
    </message>
    <message>
        <source>Automatically drawn %1</source>
        <translation>Automatisch gezeichnet %1</translation>
    </message>
    <message>
        <source>BEG: payments at the beginning of each period</source>
        <translation>BEG: Raten zu Beginn jeder Periode</translation>
    </message>
    <message>
        <source>END: payments at the end of each period</source>
        <translation>END: Raten am Ende jeder Periode</translation>
    </message>
</context>
<context>
    <name>DiagramView</name>
    <message>
        <source>Cash-flow diagram</source>
        <translation>Zahlungsstrom-Diagramm</translation>
    </message>
</context>
<context>
    <name>DiagramWindow</name>
    <message>
        <source>Cash-Flow Diagram</source>
        <translation>Zahlungsstrom-Diagramm</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>As typed</source>
        <translation>Wie eingegeben</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Sparplan</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesart</translation>
    </message>
    <message>
        <source>&amp;Reading:</source>
        <translation>&amp;Lesart:</translation>
    </message>
</context>
<context>
    <name>ErrorReasons</name>
    <message>
        <source>cannot divide by zero</source>
        <translation>Division durch null ist nicht möglich</translation>
    </message>
    <message>
        <source>the percentage is too large</source>
        <translation>der Prozentsatz ist zu groß</translation>
    </message>
    <message>
        <source>no change from a base of zero</source>
        <translation>keine prozentuale Änderung gegenüber einer Basis von null</translation>
    </message>
    <message>
        <source>no share of a total of zero</source>
        <translation>kein Anteil an einer Summe von null</translation>
    </message>
    <message>
        <source>no such register</source>
        <translation>dieses Register gibt es nicht</translation>
    </message>
    <message>
        <source>the number of payments is not whole</source>
        <translation>die Anzahl der Zahlungen ist nicht ganzzahlig</translation>
    </message>
    <message>
        <source>no loan balance to amortize</source>
        <translation>keine Restschuld zu tilgen</translation>
    </message>
    <message>
        <source>no payment</source>
        <translation>keine Rate</translation>
    </message>
    <message>
        <source>more than a million payments</source>
        <translation>mehr als eine Million Zahlungen</translation>
    </message>
    <message>
        <source>no whole number of days, principal or rate</source>
        <translation>keine ganze Zahl von Zinstagen, kein Kapital oder kein Zinssatz</translation>
    </message>
    <message>
        <source>no valid cost, salvage, life and year</source>
        <translation>keine gültigen Werte für Anschaffungskosten, Restwert, Nutzungsdauer und Jahr</translation>
    </message>
    <message>
        <source>the year is beyond 32767</source>
        <translation>das Jahr liegt über 32767</translation>
    </message>
    <message>
        <source>the declining-balance factor is not whole</source>
        <translation>der Degressionsfaktor ist nicht ganzzahlig</translation>
    </message>
    <message>
        <source>the life is not a whole number of years</source>
        <translation>die Nutzungsdauer ist keine ganze Zahl von Jahren</translation>
    </message>
    <message>
        <source>the year lies beyond the life</source>
        <translation>das Jahr liegt nach dem Ende der Nutzungsdauer</translation>
    </message>
    <message>
        <source>no valid cost, salvage, life, factor and year</source>
        <translation>keine gültigen Werte für Anschaffungskosten, Restwert, Nutzungsdauer, Faktor und Jahr</translation>
    </message>
    <message>
        <source>no periods or no interest rate</source>
        <translation>keine Perioden oder kein Zinssatz</translation>
    </message>
    <message>
        <source>no payment and no future value</source>
        <translation>weder Rate noch Endwert</translation>
    </message>
    <message>
        <source>the number of periods is not whole</source>
        <translation>die Anzahl der Perioden ist nicht ganzzahlig</translation>
    </message>
    <message>
        <source>no present and no future value</source>
        <translation>weder Barwert noch Endwert</translation>
    </message>
    <message>
        <source>no present value and no payment</source>
        <translation>weder Barwert noch Rate</translation>
    </message>
    <message>
        <source>no interest rate solves these values</source>
        <translation>kein Zinssatz passt zu diesen Werten</translation>
    </message>
    <message>
        <source>no interest rate</source>
        <translation>kein Zinssatz</translation>
    </message>
    <message>
        <source>too few values to count periods</source>
        <translation>zu wenige Werte, um die Perioden zu zählen</translation>
    </message>
    <message>
        <source>no number of periods solves these values</source>
        <translation>keine Periodenanzahl passt zu diesen Werten</translation>
    </message>
    <message>
        <source>cannot take the root of a negative number</source>
        <translation>aus einer negativen Zahl lässt sich keine Wurzel ziehen</translation>
    </message>
    <message>
        <source>zero has no negative power</source>
        <translation>null hat keine negative Potenz</translation>
    </message>
    <message>
        <source>zero to the power zero is undefined</source>
        <translation>null hoch null ist nicht definiert</translation>
    </message>
    <message>
        <source>a negative base needs a whole exponent</source>
        <translation>eine negative Basis verlangt einen ganzzahligen Exponenten</translation>
    </message>
    <message>
        <source>the power is out of range</source>
        <translation>die Potenz liegt außerhalb des Zahlenbereichs</translation>
    </message>
    <message>
        <source>zero has no reciprocal</source>
        <translation>null hat keinen Kehrwert</translation>
    </message>
    <message>
        <source>the factorial needs a whole number</source>
        <translation>die Fakultät verlangt eine ganze Zahl</translation>
    </message>
    <message>
        <source>the factorial needs a number not below 0</source>
        <translation>die Fakultät verlangt eine Zahl nicht unter 0</translation>
    </message>
    <message>
        <source>the factorial needs a number below 100</source>
        <translation>die Fakultät verlangt eine Zahl unter 100</translation>
    </message>
    <message>
        <source>the exponential is too large</source>
        <translation>der Wert der Exponentialfunktion ist zu groß</translation>
    </message>
    <message>
        <source>the logarithm needs a number above 0</source>
        <translation>der Logarithmus verlangt eine Zahl über 0</translation>
    </message>
    <message>
        <source>the logarithm is out of range</source>
        <translation>der Logarithmus liegt außerhalb des Zahlenbereichs</translation>
    </message>
    <message>
        <source>no data points for a line</source>
        <translation>keine Datenpunkte für eine Gerade</translation>
    </message>
    <message>
        <source>the x values do not vary</source>
        <translation>die x-Werte sind alle gleich</translation>
    </message>
    <message>
        <source>the y values do not vary</source>
        <translation>die y-Werte sind alle gleich</translation>
    </message>
    <message>
        <source>a flat line gives no x for a y</source>
        <translation>eine waagerechte Gerade liefert kein x zu einem y</translation>
    </message>
    <message>
        <source>the estimate is out of range</source>
        <translation>der Schätzwert liegt außerhalb des Zahlenbereichs</translation>
    </message>
    <message>
        <source>no data points to average</source>
        <translation>keine Datenpunkte für einen Mittelwert</translation>
    </message>
    <message>
        <source>the weights sum to zero</source>
        <translation>die Summe der Gewichte ist null</translation>
    </message>
    <message>
        <source>a deviation needs two or more data points</source>
        <translation>eine Standardabweichung verlangt mindestens zwei Datenpunkte</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>the printer could not be opened</source>
        <translation>der Drucker ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 ließ sich nicht schreiben</translation>
    </message>
</context>
<context>
    <name>FinanceReason</name>
    <message>
        <source>n is not a whole number of periods from 1 to 1,000,000</source>
        <translation>n ist keine ganze Zahl von Perioden zwischen 1 und 1.000.000</translation>
    </message>
    <message>
        <source>PV does not hold a balance greater than 0</source>
        <translation>PV enthält keine Restschuld größer als 0</translation>
    </message>
    <message>
        <source>PMT holds no payment</source>
        <translation>PMT enthält keine Rate</translation>
    </message>
    <message>
        <source>i is not a number</source>
        <translation>i ist keine Zahl</translation>
    </message>
    <message>
        <source>the result is too large for a double</source>
        <translation>das Ergebnis ist zu groß für eine Gleitkommazahl</translation>
    </message>
    <message>
        <source>there are no cash flows</source>
        <translation>es gibt keine Zahlungen</translation>
    </message>
    <message>
        <source>more than %1 rows of cash flows</source>
        <translation>mehr als %1 Zeilen mit Zahlungen</translation>
    </message>
    <message>
        <source>CF0 must have a count of 1</source>
        <translation>CF0 muss die Anzahl 1 haben</translation>
    </message>
    <message>
        <source>CF%1: the count must be from 1 to %2</source>
        <translation>CF%1: die Anzahl muss zwischen 1 und %2 liegen</translation>
    </message>
    <message>
        <source>CF%1: the amount is not a finite number</source>
        <translation>CF%1: der Betrag ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>the rate must be a number above -100 %</source>
        <translation>der Zinssatz muss eine Zahl über -100 % sein</translation>
    </message>
    <message>
        <source>there is no negative flow</source>
        <translation>es gibt keine negative Zahlung</translation>
    </message>
    <message>
        <source>there is no positive flow</source>
        <translation>es gibt keine positive Zahlung</translation>
    </message>
    <message>
        <source>N is 0: there is only CF0</source>
        <translation>N ist 0: es gibt nur CF0</translation>
    </message>
    <message>
        <source>the discounted flows are too small to tell from 0</source>
        <translation>die abgezinsten Zahlungen sind zu klein, um sie von 0 zu unterscheiden</translation>
    </message>
    <message>
        <source>all flows are zero</source>
        <translation>alle Zahlungen sind null</translation>
    </message>
    <message>
        <source>all flows of one sign</source>
        <translation>alle Zahlungen haben dasselbe Vorzeichen</translation>
    </message>
    <message>
        <source>no root in the range</source>
        <translation>keine Nullstelle im Suchbereich</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the amount%1 is out of range</source>
        <translation>der Betrag%1 liegt außerhalb des Wertebereichs</translation>
    </message>
    <message>
        <source>the amount%1 is not a number</source>
        <translation>der Betrag%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>the amount must be a finite number</source>
        <translation>der Betrag muss eine endliche Zahl sein</translation>
    </message>
    <message>
        <source>the count%1 is not a whole number from 1 to %2</source>
        <translation>die Anzahl%1 ist keine ganze Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>the first row is CF0 and its count must be 1</source>
        <translation>die erste Zeile ist CF0, ihre Anzahl muss 1 sein</translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation>mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source> (empty)</source>
        <translation> (leer)</translation>
    </message>
    <message>
        <source>%1 is not a date: %2</source>
        <translation>%1 ist kein Datum: %2</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <translation>es gibt keinen Monat %1</translation>
    </message>
    <message>
        <source>there is no day %1</source>
        <translation>es gibt keinen Tag %1</translation>
    </message>
    <message>
        <source>%1 %2 has %3 days</source>
        <translation>%1 %2 hat %3 Tage</translation>
    </message>
    <message>
        <source>%1 is outside the calendar: dates start at 1582-10-15</source>
        <translation>%1 liegt außerhalb des Kalenders: Daten beginnen am 1582-10-15</translation>
    </message>
    <message>
        <source>%1 is outside the calendar: dates end at 9999-12-31</source>
        <translation>%1 liegt außerhalb des Kalenders: Daten enden am 9999-12-31</translation>
    </message>
    <message>
        <source>no date given: %1</source>
        <translation>kein Datum angegeben: %1</translation>
    </message>
    <message>
        <source>write dates as YYYY-MM-DD, e.g. 2024-01-05</source>
        <translation>schreiben Sie Daten als JJJJ-MM-TT, z. B. 2024-01-05</translation>
    </message>
    <message>
        <source>the text given</source>
        <translation>der eingegebene Text</translation>
    </message>
    <message>
        <source>%1 minus %2 days is outside the range of dates: the result is before 1582-10-15</source>
        <translation>%1 minus %2 Tage liegt außerhalb des Datumsbereichs: das Ergebnis läge vor dem 1582-10-15</translation>
    </message>
    <message>
        <source>%1 plus %2 days is outside the range of dates: the result is after 9999-12-31</source>
        <translation>%1 plus %2 Tage liegt außerhalb des Datumsbereichs: das Ergebnis läge nach dem 9999-12-31</translation>
    </message>
    <message>
        <source>PMT does not cover the interest on the balance in PV, so it is never paid</source>
        <translation>PMT deckt die Zinsen auf die Restschuld in PV nicht, sie wird also nie getilgt</translation>
    </message>
    <message>
        <source>the balance in PV takes more than 1,000,000 payments to pay</source>
        <translation>die Restschuld in PV braucht mehr als 1.000.000 Raten bis zur Tilgung</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to 1000000000</source>
        <translation>%1 müssen eine ganze Zahl von 1 bis 1.000.000.000 sein</translation>
    </message>
    <message>
        <source>compoundings a year</source>
        <translation>die Zinsperioden im Jahr</translation>
    </message>
    <message>
        <source>payments a year</source>
        <translation>die Zahlungen im Jahr</translation>
    </message>
    <message>
        <source>the rate must be a finite number</source>
        <translation>der Zinssatz muss eine endliche Zahl sein</translation>
    </message>
    <message>
        <source>an effective rate must be above -100 %</source>
        <translation>ein Effektivzins muss über -100 % liegen</translation>
    </message>
    <message>
        <source>a figure is too large for a double</source>
        <translation>ein Wert ist zu groß für eine Gleitkommazahl (double)</translation>
    </message>
    <message>
        <source>the rate is so low that it is -100 % effective to a double</source>
        <translation>der Zinssatz ist so niedrig, dass er als Gleitkommazahl effektiv -100 % ist</translation>
    </message>
    <message>
        <source>a nominal rate at or below -100 % times the compoundings a year is at or below -100 % effective</source>
        <translation>ein Nominalzins von höchstens -100 % mal den Zinsperioden im Jahr ist effektiv höchstens -100 %</translation>
    </message>
    <message>
        <source>settlement: %1</source>
        <translation>Abrechnung: %1</translation>
    </message>
    <message>
        <source>maturity: %1</source>
        <translation>Fälligkeit: %1</translation>
    </message>
    <message>
        <source>settlement must come before maturity</source>
        <translation>die Abrechnung muss vor der Fälligkeit liegen</translation>
    </message>
    <message>
        <source>the coupon must be a finite number</source>
        <translation>der Kupon muss eine endliche Zahl sein</translation>
    </message>
    <message>
        <source>the coupon cannot be negative</source>
        <translation>der Kupon kann nicht negativ sein</translation>
    </message>
    <message>
        <source>the redemption must be a finite number</source>
        <translation>die Rückzahlung muss eine endliche Zahl sein</translation>
    </message>
    <message>
        <source>the redemption cannot be negative</source>
        <translation>die Rückzahlung kann nicht negativ sein</translation>
    </message>
    <message>
        <source>a bond with no coupon and no redemption pays nothing</source>
        <translation>eine Anleihe ohne Kupon und ohne Rückzahlung zahlt nichts</translation>
    </message>
    <message>
        <source>coupons a year must be 1, 2 or 4</source>
        <translation>die Kupons im Jahr müssen 1, 2 oder 4 sein</translation>
    </message>
    <message>
        <source>the day-count basis must be 0 to 4</source>
        <translation>die Zinstagebasis muss 0 bis 4 sein</translation>
    </message>
    <message>
        <source>at this yield the last period&apos;s discount, 1 + (DSC/E)(yield/f), is zero or less</source>
        <translation>bei dieser Rendite ist der Abzinsungsfaktor der letzten Periode, 1 + (DSC/E)(Rendite/f), null oder kleiner</translation>
    </message>
    <message>
        <source>at this yield the price is too large for a double</source>
        <translation>bei dieser Rendite ist der Kurs zu groß für eine Gleitkommazahl (double)</translation>
    </message>
    <message>
        <source>at this yield the price is too small for a double</source>
        <translation>bei dieser Rendite ist der Kurs zu klein für eine Gleitkommazahl (double)</translation>
    </message>
    <message>
        <source>the yield must be a finite number</source>
        <translation>die Rendite muss eine endliche Zahl sein</translation>
    </message>
    <message>
        <source>the yield must be above -100 % a coupon period (-%1 % a year here)</source>
        <translation>die Rendite muss über -100 % pro Kuponperiode liegen (hier -%1 % im Jahr)</translation>
    </message>
    <message>
        <source>the price must be a finite number</source>
        <translation>der Kurs muss eine endliche Zahl sein</translation>
    </message>
    <message>
        <source>the price must be above 0</source>
        <translation>der Kurs muss über 0 liegen</translation>
    </message>
    <message>
        <source>on this basis settlement counts as the last coupon date, so the price does not depend on the yield</source>
        <translation>auf dieser Basis zählt die Abrechnung als letzter Kupontermin, daher hängt der Kurs nicht von der Rendite ab</translation>
    </message>
    <message>
        <source>no yield above -100 % a coupon period gives a price this high</source>
        <translation>keine Rendite über -100 % pro Kuponperiode ergibt einen so hohen Kurs</translation>
    </message>
    <message>
        <source>no yield gives a price this low</source>
        <translation>keine Rendite ergibt einen so niedrigen Kurs</translation>
    </message>
    <message>
        <source>the yield for a price this low is too large for a double</source>
        <translation>die Rendite für einen so niedrigen Kurs ist zu groß für eine Gleitkommazahl (double)</translation>
    </message>
    <message>
        <source>not defined for dated flows, which have no periods</source>
        <translation>für datierte Zahlungen nicht definiert, sie haben keine Perioden</translation>
    </message>
</context>
<context>
    <name>FlowChart</name>
    <message>
        <source>Chart of the flows and their running discounted sum</source>
        <translation>Diagramm der Zahlungen und ihrer laufenden abgezinsten Summe</translation>
    </message>
    <message>
        <source>each bar: %1 periods</source>
        <translation>je Balken: %1 Perioden</translation>
    </message>
    <message>
        <source>days %1 to %2</source>
        <translation>Tage %1 bis %2</translation>
    </message>
</context>
<context>
    <name>Habits</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Tasten...</translation>
    </message>
</context>
<context>
    <name>KeptStateFile</name>
    <message>
        <source>its folder %1 cannot be created (%2)</source>
        <translation>der Ordner %1 lässt sich nicht anlegen (%2)</translation>
    </message>
    <message>
        <source>Zelk does not hold its lock file %1</source>
        <translation>Zelk hält seine Sperrdatei %1 nicht</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Zelk works in reverse Polish notation: numbers first, then what to do with them. Four registers hold the stack: X, shown on the display, then Y, Z and T above it. Enter copies X into Y, so the next number you type goes into X beside it; an operation such as + or x takes X and Y and leaves its result in X, and the stack drops. LAST X keeps the X an operation used.

A worked example: a 30-year loan of 200,000 at 6.5 % a year, paid monthly.
  30 BOT n      360 monthly periods into n (BOT n is times twelve)
  6.5 BOT i     0.54 % a month into i (BOT i is divide by twelve)
  200000 PV     the loan into PV
  PMT           solves the payment: 1,264.14 a month
Typed on the keyboard: 30bn 6.5bi 200000v p

Which way the money goes: the PV, PMT and i keys solve with PV and PMT as amounts and FV with its sign. PV is money received now and the payments are paid; a positive FV is paid with the payments, a negative FV is received against them. A balloon loan of 200,000 over 60 months at 0.5 % a month, with 100,000 still to pay at the end, so FV is 100000:
  60 n  0.5 i  200000 PV  100000 FV
  PMT           solves the payment: -2,433.28 a month
Typed on the keyboard: 60n .5i 200000v 100000f p
People coming from spreadsheets expect the other convention, where the sign says which way the money goes, and type the balloon as -100000. Here that FV is money received at the end, and PMT gives -5,299.84, the payment on 200,000 and 100,000 both received. View &gt; Cash-Flow Diagram draws the flows as the keys compute them.
</source>
        <translation>Zelk rechnet in umgekehrter polnischer Notation (UPN): erst die Zahlen, dann was mit ihnen geschehen soll. Vier Register bilden den Stapel: X, das die Anzeige zeigt, darüber Y, Z und T. Enter kopiert X nach Y, sodass die nächste Zahl, die Sie tippen, daneben in X steht; eine Operation wie + oder x nimmt X und Y, legt ihr Ergebnis in X ab, und der Stapel rückt nach unten. LAST X bewahrt das X auf, mit dem eine Operation gerechnet hat.

Ein Beispiel: ein Darlehen über 200.000 mit 30 Jahren Laufzeit zu 6,5 % im Jahr, monatlich getilgt.
  30 BOT n      360 Monatsperioden nach n (BOT n multipliziert mit zwölf)
  6.5 BOT i     0,54 % im Monat nach i (BOT i teilt durch zwölf)
  200000 PV     das Darlehen als Barwert nach PV
  PMT           berechnet die Rate: 1.264,14 im Monat
Auf der Tastatur getippt: 30bn 6.5bi 200000v p

In welche Richtung das Geld fließt: Die Tasten PV, PMT und i rechnen mit PV und PMT als Beträgen und mit FV samt Vorzeichen. PV ist jetzt erhaltenes Geld, die Raten werden gezahlt; ein positiver FV wird mit den Raten gezahlt, ein negativer FV ihnen entgegen erhalten. Ein Darlehen über 200.000 auf 60 Monate zu 0,5 % im Monat, bei dem am Ende noch 100.000 zu zahlen sind (Schlussrate), also FV gleich 100000:
  60 n  0.5 i  200000 PV  100000 FV
  PMT           berechnet die Rate: -2.433,28 im Monat
Auf der Tastatur getippt: 60n .5i 200000v 100000f p
Wer von Tabellenkalkulationen kommt, erwartet die andere Konvention, bei der das Vorzeichen die Richtung des Geldes angibt, und tippt die Schlussrate als -100000. Hier ist dieser FV am Ende erhaltenes Geld, und PMT ergibt -5.299,84, die Rate, wenn 200.000 und 100.000 beide erhalten werden. Ansicht &gt; Zahlungsstrom-Diagramm zeichnet die Zahlungen so, wie die Tasten sie rechnen.
</translation>
    </message>
</context>
<context>
    <name>KeyWords</name>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Last X</source>
        <translation>Letztes X</translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation>Anzahl der Perioden</translation>
    </message>
    <message>
        <source>Amortization</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Times twelve</source>
        <translation>Mal zwölf</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Simple interest</source>
        <translation>Einfache Zinsen</translation>
    </message>
    <message>
        <source>Divide by twelve</source>
        <translation>Durch zwölf teilen</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Barwert</translation>
    </message>
    <message>
        <source>Declining-balance depreciation</source>
        <translation>Geometrisch-degressive Abschreibung</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Endwert</translation>
    </message>
    <message>
        <source>Straight-line depreciation</source>
        <translation>Lineare Abschreibung</translation>
    </message>
    <message>
        <source>Payments at the beginning</source>
        <translation>Zahlungen am Periodenanfang</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Sum-of-the-years&apos;-digits depreciation</source>
        <translation>Arithmetisch-degressive Abschreibung</translation>
    </message>
    <message>
        <source>Payments at the end</source>
        <translation>Zahlungen am Periodenende</translation>
    </message>
    <message>
        <source>Y to the power X</source>
        <translation>Y hoch X</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>E to the power X</source>
        <translation>e hoch X</translation>
    </message>
    <message>
        <source>Percent of total</source>
        <translation>Prozentanteil an der Summe</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>Delta percent</source>
        <translation>Prozentuale Änderung</translation>
    </message>
    <message>
        <source>Fractional part</source>
        <translation>Nachkommateil</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Integer part</source>
        <translation>Ganzzahliger Teil</translation>
    </message>
    <message>
        <source>Y estimate and correlation</source>
        <translation>Y-Schätzwert und Korrelation</translation>
    </message>
    <message>
        <source>X estimate and correlation</source>
        <translation>X-Schätzwert und Korrelation</translation>
    </message>
    <message>
        <source>Sigma plus</source>
        <translation>Sigma plus</translation>
    </message>
    <message>
        <source>Sigma minus</source>
        <translation>Sigma minus</translation>
    </message>
    <message>
        <source>Enter exponent</source>
        <translation>Exponent eingeben</translation>
    </message>
    <message>
        <source>Clear all registers</source>
        <translation>Alle Register löschen</translation>
    </message>
    <message>
        <source>Exchange X and Y</source>
        <translation>X und Y tauschen</translation>
    </message>
    <message>
        <source>Clear financial registers</source>
        <translation>Finanzregister löschen</translation>
    </message>
    <message>
        <source>Clear X</source>
        <translation>X löschen</translation>
    </message>
    <message>
        <source>Clear statistics</source>
        <translation>Statistikregister löschen</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Stapel nach unten rollen</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Clear prefix</source>
        <translation>Präfix löschen</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Weighted mean</source>
        <translation>Gewichteter Mittelwert</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Top shift</source>
        <translation>Obere Umschaltung</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Show seven decimals</source>
        <translation>Sieben Nachkommastellen anzeigen</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Show eight decimals</source>
        <translation>Acht Nachkommastellen anzeigen</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Show nine decimals</source>
        <translation>Neun Nachkommastellen anzeigen</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Bottom shift</source>
        <translation>Untere Umschaltung</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Show four decimals</source>
        <translation>Vier Nachkommastellen anzeigen</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Show five decimals</source>
        <translation>Fünf Nachkommastellen anzeigen</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Show six decimals</source>
        <translation>Sechs Nachkommastellen anzeigen</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Show one decimal</source>
        <translation>Eine Nachkommastelle anzeigen</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Show two decimals</source>
        <translation>Zwei Nachkommastellen anzeigen</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Show three decimals</source>
        <translation>Drei Nachkommastellen anzeigen</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Tape separator</source>
        <translation>Trennlinie im Rechenstreifen</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>Type a key&apos;s character or press its button</source>
        <translation>Tippen Sie das Zeichen einer Taste oder drücken Sie ihre Schaltfläche</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Rechenstreifen</translation>
    </message>
    <message>
        <source>Tape scroll bar</source>
        <translation>Bildlaufleiste des Rechenstreifens</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Zelk Keys</source>
        <translation>Zelk-Tasten</translation>
    </message>
    <message>
        <source>Filter keys and shortcuts</source>
        <translation>Tasten und Tastenkürzel filtern</translation>
    </message>
    <message>
        <source>Filter: a key, a character or a function</source>
        <translation>Filter: eine Taste, ein Zeichen oder eine Funktion</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Getippt</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Ohne Umschaltung</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>How the stack works</source>
        <translation>So arbeitet der Stapel</translation>
    </message>
    <message>
        <source>Take back the last character typed</source>
        <translation>Zuletzt getipptes Zeichen zurücknehmen</translation>
    </message>
    <message>
        <source>Move the keyboard focus to the tape</source>
        <translation>Tastaturfokus auf den Rechenstreifen</translation>
    </message>
    <message>
        <source>Move the keyboard focus back to the keypad</source>
        <translation>Tastaturfokus zurück auf das Tastenfeld</translation>
    </message>
    <message>
        <source>Menu and keyboard shortcuts</source>
        <translation>Menü- und Tastaturkürzel</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Wirkung</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Copy &amp;Number</source>
        <translation>&amp;Zahl kopieren</translation>
    </message>
    <message>
        <source>Paste N&amp;umber</source>
        <translation>Zahl ei&amp;nfügen</translation>
    </message>
    <message>
        <source>Save Tape &amp;As...</source>
        <translation>Rechenstreifen &amp;speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Print Tape...</source>
        <translation>Rechenstreifen &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Cash-Flow Diagram</source>
        <translation>&amp;Zahlungsstrom-Diagramm</translation>
    </message>
    <message>
        <source>&amp;Amortization Schedule...</source>
        <translation>&amp;Tilgungsplan...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;About Calculator...</source>
        <translation>Ü&amp;ber den Rechner...</translation>
    </message>
    <message>
        <source>&amp;Show Key Assignments</source>
        <translation>&amp;Tastenbelegung anzeigen</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1: note</source>
        <translation>%1: Hinweis</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>NumberMenu</name>
    <message>
        <source>The clipboard could not be entered as a number: %1.</source>
        <translation>Der Inhalt der Zwischenablage ließ sich nicht als Zahl eingeben: %1.</translation>
    </message>
    <message>
        <source>The number could not be entered: the calculator is waiting for a register number.</source>
        <translation>Die Zahl ließ sich nicht eingeben: Der Rechner wartet auf eine Registernummer.</translation>
    </message>
</context>
<context>
    <name>PastedNumber</name>
    <message>
        <source>letters after the number</source>
        <translation>Buchstaben nach der Zahl</translation>
    </message>
    <message>
        <source>more than one number</source>
        <translation>mehr als eine Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after the number</source>
        <translation>„%1“ nach der Zahl</translation>
    </message>
    <message>
        <source>there is no number to paste</source>
        <translation>es gibt keine Zahl zum Einfügen</translation>
    </message>
    <message>
        <source>the text is too long to be one number</source>
        <translation>der Text ist zu lang für eine einzelne Zahl</translation>
    </message>
    <message>
        <source>letters where the number should be</source>
        <translation>Buchstaben, wo die Zahl stehen sollte</translation>
    </message>
    <message>
        <source>it has no digits</source>
        <translation>er enthält keine Ziffern</translation>
    </message>
    <message>
        <source>it mixes several kinds of separators</source>
        <translation>er mischt verschiedene Trennzeichen</translation>
    </message>
    <message>
        <source>its digits are not grouped by threes</source>
        <translation>seine Ziffern sind nicht in Dreiergruppen gegliedert</translation>
    </message>
    <message>
        <source>its exponent has no digits</source>
        <translation>sein Exponent hat keine Ziffern</translation>
    </message>
    <message>
        <source>it is too large for the calculator</source>
        <translation>er ist zu groß für den Rechner</translation>
    </message>
</context>
<context>
    <name>RatesWindow</name>
    <message>
        <source>Rates</source>
        <translation>Zinsumrechnung</translation>
    </message>
    <message>
        <source>The rate given</source>
        <translation>Der gegebene Zinssatz</translation>
    </message>
    <message>
        <source>Rate in percent a year</source>
        <translation>Zinssatz in Prozent im Jahr</translation>
    </message>
    <message>
        <source>What the rate is</source>
        <translation>Art des Zinssatzes</translation>
    </message>
    <message>
        <source>nominal, compounded m times a year</source>
        <translation>nominal, m-mal im Jahr verzinst</translation>
    </message>
    <message>
        <source>effective a year</source>
        <translation>effektiv im Jahr</translation>
    </message>
    <message>
        <source>continuous a year</source>
        <translation>stetig im Jahr</translation>
    </message>
    <message>
        <source>Compoundings a year, m</source>
        <translation>Zinsperioden im Jahr, m</translation>
    </message>
    <message>
        <source>Payments a year, p; empty for none</source>
        <translation>Zahlungen im Jahr, p; leer für keine</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>&amp;Rate %:</source>
        <translation>Zins&amp;satz %:</translation>
    </message>
    <message>
        <source>The rate &amp;is:</source>
        <translation>Der Zinssatz &amp;ist:</translation>
    </message>
    <message>
        <source>&amp;Compoundings a year (m):</source>
        <translation>&amp;Zinsperioden im Jahr (m):</translation>
    </message>
    <message>
        <source>&amp;Payments a year (p):</source>
        <translation>Za&amp;hlungen im Jahr (p):</translation>
    </message>
    <message>
        <source>The same rate</source>
        <translation>Derselbe Zinssatz</translation>
    </message>
    <message>
        <source>Nominal % a year (m):</source>
        <translation>Nominal % im Jahr (m):</translation>
    </message>
    <message>
        <source>Nominal rate in percent a year</source>
        <translation>Nominaler Zinssatz in Prozent im Jahr</translation>
    </message>
    <message>
        <source>Effective % a year:</source>
        <translation>Effektiv % im Jahr:</translation>
    </message>
    <message>
        <source>Effective rate in percent a year</source>
        <translation>Effektiver Zinssatz in Prozent im Jahr</translation>
    </message>
    <message>
        <source>Continuous % a year:</source>
        <translation>Stetig % im Jahr:</translation>
    </message>
    <message>
        <source>Continuous rate in percent a year</source>
        <translation>Stetiger Zinssatz in Prozent im Jahr</translation>
    </message>
    <message>
        <source>% per payment period (i):</source>
        <translation>% pro Zahlungsperiode (i):</translation>
    </message>
    <message>
        <source>Rate in percent per payment period, for i</source>
        <translation>Zinssatz in Prozent pro Zahlungsperiode, für i</translation>
    </message>
    <message>
        <source>Type the compoundings a year: 12 for monthly.</source>
        <translation>Geben Sie die Zinsperioden im Jahr ein: 12 für monatlich.</translation>
    </message>
    <message>
        <source>Type a rate in percent, e.g. 6 for 6 %.</source>
        <translation>Geben Sie einen Zinssatz in Prozent ein, z. B. 6 für 6 %.</translation>
    </message>
</context>
<context>
    <name>RegisterRows</name>
    <message>
        <source>Mean x</source>
        <translation>Mittelwert x</translation>
    </message>
    <message>
        <source>Mean y</source>
        <translation>Mittelwert y</translation>
    </message>
    <message>
        <source>Deviation x</source>
        <translation>Standardabweichung x</translation>
    </message>
    <message>
        <source>Deviation y</source>
        <translation>Standardabweichung y</translation>
    </message>
</context>
<context>
    <name>RegistersWindow</name>
    <message>
        <source>Registers</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>&amp;Copy Value</source>
        <translation>Wert &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Puts the full value of the chosen register on the clipboard (Ctrl+C)</source>
        <translation>Legt den vollen Wert des gewählten Registers in die Zwischenablage (Strg+C)</translation>
    </message>
</context>
<context>
    <name>ResultRow</name>
    <message>
        <source>To X</source>
        <translation>Nach X</translation>
    </message>
    <message>
        <source>%1 to X</source>
        <translation>%1 nach X</translation>
    </message>
    <message>
        <source>Enters the figure into X in full, as if typed</source>
        <translation>Gibt den Wert vollständig in X ein, wie getippt</translation>
    </message>
</context>
<context>
    <name>ScheduleChart</name>
    <message>
        <source>Chart of the balance and the cumulative interest</source>
        <translation>Diagramm der Restschuld und der kumulierten Zinsen</translation>
    </message>
    <message>
        <source>period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation>Kumulierte Zinsen</translation>
    </message>
</context>
<context>
    <name>ScheduleModel</name>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation>Kumulierte Zinsen</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>%1 paid off</source>
        <translation>%1 getilgt</translation>
    </message>
    <message>
        <source>The balance first falls to 0 or below here</source>
        <translation>Hier fällt die Restschuld erstmals auf 0 oder darunter</translation>
    </message>
    <message>
        <source>Amortized earlier with AMORT</source>
        <translation>Vorher mit AMORT getilgt</translation>
    </message>
</context>
<context>
    <name>SchedulePrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Group by &amp;year (12 periods)</source>
        <translation>Nach &amp;Jahr gruppieren (12 Perioden)</translation>
    </message>
    <message>
        <source>&amp;Copy Rows</source>
        <translation>Zeilen &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>No schedule</source>
        <translation>Kein Tilgungsplan</translation>
    </message>
    <message>
        <source>No schedule yet: %1.</source>
        <translation>Noch kein Tilgungsplan: %1.</translation>
    </message>
    <message>
        <source>%1 payment of %2 on a balance of %3 at %4 % per period</source>
        <translation>%1 Rate zu %2 auf eine Restschuld von %3 bei %4 % pro Periode</translation>
    </message>
    <message>
        <source>%1 payments of %2 on a balance of %3 at %4 % per period</source>
        <translation>%1 Raten zu %2 auf eine Restschuld von %3 bei %4 % pro Periode</translation>
    </message>
    <message>
        <source>&lt;b&gt;Payments at the beginning of each period (BEG):&lt;/b&gt; the first payment reduces the balance before any interest. The AMORT key itself treats each payment as falling at the end of its period.</source>
        <translation>&lt;b&gt;Raten zu Beginn jeder Periode (BEG):&lt;/b&gt; Die erste Rate mindert die Restschuld vor jeglichen Zinsen. Die Taste AMORT selbst behandelt jede Rate so, als fiele sie am Ende ihrer Periode an.</translation>
    </message>
    <message>
        <source>The balance first falls to 0 or below in &lt;a href=&quot;#paid-off&quot;&gt;period %1&lt;/a&gt; (marked).</source>
        <translation>Die Restschuld fällt erstmals in &lt;a href=&quot;#paid-off&quot;&gt;Periode %1&lt;/a&gt; (markiert) auf 0 oder darunter.</translation>
    </message>
    <message>
        <source>the registers describe no schedule</source>
        <translation>die Register beschreiben keinen Tilgungsplan</translation>
    </message>
    <message>
        <source>Export Schedule as CSV</source>
        <translation>Tilgungsplan als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The schedule could not be saved in %1: %2.</source>
        <translation>Der Tilgungsplan konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Print Schedule</source>
        <translation>Tilgungsplan drucken</translation>
    </message>
    <message>
        <source>Zelk amortization schedule</source>
        <translation>Zelk-Tilgungsplan</translation>
    </message>
    <message>
        <source>The schedule could not be printed: %1.</source>
        <translation>Der Tilgungsplan konnte nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>Payment 1 was amortized earlier with AMORT and is shown in grey; the rows after it go on from the balance AMORT left in PV until it is paid.</source>
        <translation>Rate 1 wurde vorher mit AMORT getilgt und ist grau dargestellt; die Zeilen danach gehen von der Restschuld aus, die AMORT in PV hinterlassen hat, bis sie getilgt ist.</translation>
    </message>
    <message>
        <source>Payments 1–%1 were amortized earlier with AMORT and are shown in grey; the rows after them go on from the balance AMORT left in PV until it is paid.</source>
        <translation>Die Raten 1–%1 wurden vorher mit AMORT getilgt und sind grau dargestellt; die Zeilen danach gehen von der Restschuld aus, die AMORT in PV hinterlassen hat, bis sie getilgt ist.</translation>
    </message>
    <message>
        <source>Payment 1 was amortized earlier with AMORT; the table starts with payment 2 on the balance AMORT left in PV and goes on until it is paid.</source>
        <translation>Rate 1 wurde vorher mit AMORT getilgt; die Tabelle beginnt mit Rate 2 auf der Restschuld, die AMORT in PV hinterlassen hat, und läuft, bis sie getilgt ist.</translation>
    </message>
    <message>
        <source>Payments 1–%1 were amortized earlier with AMORT; the table starts with payment %2 on the balance AMORT left in PV and goes on until it is paid.</source>
        <translation>Die Raten 1–%1 wurden vorher mit AMORT getilgt; die Tabelle beginnt mit Rate %2 auf der Restschuld, die AMORT in PV hinterlassen hat, und läuft, bis sie getilgt ist.</translation>
    </message>
    <message>
        <source>The balance is paid with payment %1, before the %2 payments in n: the table ends there.</source>
        <translation>Die Restschuld ist mit Rate %1 getilgt, vor den %2 Raten in n: Dort endet die Tabelle.</translation>
    </message>
    <message>
        <source>The last payment is only what is still owed: %1.</source>
        <translation>Die letzte Rate ist nur, was noch geschuldet wird: %1.</translation>
    </message>
</context>
<context>
    <name>SheetMenu</name>
    <message>
        <source>&amp;Registers</source>
        <translation>&amp;Register</translation>
    </message>
    <message>
        <source>Da&amp;tes</source>
        <translation>&amp;Datumsrechnung</translation>
    </message>
    <message>
        <source>Cash F&amp;lows</source>
        <translation>Zah&amp;lungsreihe</translation>
    </message>
    <message>
        <source>Rat&amp;es</source>
        <translation>Zins&amp;umrechnung</translation>
    </message>
    <message>
        <source>&amp;Bonds</source>
        <translation>A&amp;nleihen</translation>
    </message>
</context>
<context>
    <name>SheetWindow</name>
    <message>
        <source>The result could not be entered: the calculator is waiting for a register number.</source>
        <translation>Das Ergebnis konnte nicht eingegeben werden: Der Rechner wartet auf eine Registernummer.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>TOP: %1.</source>
        <translation>TOP: %1.</translation>
    </message>
    <message>
        <source>BOT: %1.</source>
        <translation>BOT: %1.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Taste: %1</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
</context>
<context>
    <name>StateConflict</name>
    <message>
        <source>another program changed it, and that version could not be set aside</source>
        <translation>ein anderes Programm hat die Datei geändert, und diese Fassung ließ sich nicht beiseitelegen</translation>
    </message>
    <message>
        <source>The kept state in %1 was changed by another program; that version was set aside as %2, and Zelk&apos;s own state was written to %1.</source>
        <translation>Der gespeicherte Zustand in %1 wurde von einem anderen Programm geändert; diese Fassung wurde als %2 beiseitegelegt, und Zelks eigener Zustand wurde nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>The kept state in %1 was changed by another program; that version was set aside as %2, but Zelk&apos;s own state could not be written: %3.</source>
        <translation>Der gespeicherte Zustand in %1 wurde von einem anderen Programm geändert; diese Fassung wurde als %2 beiseitegelegt, aber Zelks eigener Zustand ließ sich nicht schreiben: %3.</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>&quot;%1&quot; must hold %2 numbers</source>
        <translation>„%1“ muss %2 Zahlen enthalten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds something that is not a number</source>
        <translation>„%1“ enthält etwas, das keine Zahl ist</translation>
    </message>
    <message>
        <source>&quot;flows&quot; is not a cash-flow worksheet</source>
        <translation>„flows“ ist keine Zahlungsreihe</translation>
    </message>
    <message>
        <source>it is not a complete JSON object</source>
        <translation>die Datei ist kein vollständiges JSON-Objekt</translation>
    </message>
    <message>
        <source>it is not a Zelk state file</source>
        <translation>die Datei ist keine Zustandsdatei von Zelk</translation>
    </message>
    <message>
        <source>it has no format version</source>
        <translation>die Datei hat keine Formatversion</translation>
    </message>
    <message>
        <source>it comes from a newer version of Zelk</source>
        <translation>die Datei stammt von einer neueren Version von Zelk</translation>
    </message>
    <message>
        <source>its format version is unknown</source>
        <translation>die Formatversion der Datei ist unbekannt</translation>
    </message>
    <message>
        <source>&quot;lastx&quot; is not a number</source>
        <translation>„lastx“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;begin&quot; is not true or false</source>
        <translation>„begin“ ist weder true noch false</translation>
    </message>
    <message>
        <source>&quot;decimals&quot; is not a whole number from 1 to 9</source>
        <translation>„decimals“ ist keine ganze Zahl von 1 bis 9</translation>
    </message>
    <message>
        <source>&quot;tape&quot; is not text</source>
        <translation>„tape“ ist kein Text</translation>
    </message>
    <message>
        <source>the tape is longer than its limit</source>
        <translation>der Rechenstreifen ist länger als erlaubt</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>die Datei lässt sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>it is far too large to be a Zelk state file</source>
        <translation>die Datei ist viel zu groß für eine Zustandsdatei von Zelk</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>&quot;bond&quot; is not a bond worksheet</source>
        <translation>„bond“ ist kein Anleihen-Arbeitsblatt</translation>
    </message>
</context>
<context>
    <name>StateKeeper</name>
    <message>
        <source>Another Zelk (zelk-batch or a window) is using the kept state in %1, so this window starts fresh and keeps nothing.</source>
        <translation>Ein anderes Zelk (zelk-batch oder ein Fenster) verwendet den gespeicherten Zustand in %1; dieses Fenster beginnt daher leer und speichert nichts.</translation>
    </message>
    <message>
        <source>Zelk cannot keep its state in %1: %2, so this window keeps nothing.</source>
        <translation>Zelk kann seinen Zustand nicht in %1 speichern: %2; dieses Fenster speichert daher nichts.</translation>
    </message>
    <message>
        <source>The kept state in %1 could not be used because %2, and as it could not be set aside either, Zelk starts fresh and keeps nothing this time.</source>
        <translation>Der gespeicherte Zustand in %1 ließ sich nicht verwenden, denn %2; da er sich auch nicht beiseitelegen ließ, beginnt Zelk leer und speichert diesmal nichts.</translation>
    </message>
    <message>
        <source>The kept state in %1 could not be used because %2, so Zelk starts fresh; the file was set aside as %3.</source>
        <translation>Der gespeicherte Zustand in %1 ließ sich nicht verwenden, denn %2; Zelk beginnt daher leer, und die Datei wurde als %3 beiseitegelegt.</translation>
    </message>
    <message>
        <source>Zelk cannot keep its state in %1: %2.</source>
        <translation>Zelk kann seinen Zustand nicht in %1 speichern: %2.</translation>
    </message>
</context>
<context>
    <name>StateLock</name>
    <message>
        <source>cannot create its lock file %1 (%2)</source>
        <translation>die Sperrdatei %1 lässt sich nicht anlegen (%2)</translation>
    </message>
    <message>
        <source>cannot lock %1 (%2)</source>
        <translation>%1 lässt sich nicht sperren (%2)</translation>
    </message>
    <message>
        <source>another program holds its lock file %1</source>
        <translation>ein anderes Programm hält die Sperrdatei %1</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>End of number</source>
        <translation>Ende der Zahl</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>To X</source>
        <translation>Nach X</translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>Save Tape As</source>
        <translation>Rechenstreifen speichern unter</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The tape could not be saved in %1: %2.</source>
        <translation>Der Rechenstreifen ließ sich nicht in %1 speichern: %2.</translation>
    </message>
</context>
<context>
    <name>TapePrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Print Tape</source>
        <translation>Rechenstreifen drucken</translation>
    </message>
    <message>
        <source>Zelk tape</source>
        <translation>Zelk-Rechenstreifen</translation>
    </message>
    <message>
        <source>The tape could not be printed: %1.</source>
        <translation>Der Rechenstreifen ließ sich nicht drucken: %1.</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Show &amp;Indicators</source>
        <translation>Status&amp;anzeigen einblenden</translation>
    </message>
</context>
</TS>
