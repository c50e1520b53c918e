<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AboutDialog</name>
    <message>
        <source>RPN Financial Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>cannot create a file beside it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot set its permissions (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot flush it to disk (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot close it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BondSheet</name>
    <message>
        <source>Type the settlement date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the maturity date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the coupon in percent a year, 0 for none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the redemption per 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the clean price per 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the yield in percent a year.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BondsWindow</name>
    <message>
        <source>Bonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settlement date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturity date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupon in percent a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redemption per 100 of face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupons a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 (annual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 (semiannual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 (quarterly)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day-count basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0: US 30/360 (NASD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1: actual/actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2: actual/360</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3: actual/365</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4: European 30/360</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yield in percent a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean price per 100 of face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or from the price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or from the yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settlement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maturity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coupon % a year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redemption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupons a &amp;year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Basis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y&amp;ield % a year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean &amp;price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean price per 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yield % a year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accrued interest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accrued interest per 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirty price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dirty price per 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macaulay duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macaulay duration in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified duration in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bond note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowFile</name>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are no cash flows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a closing quote is followed by more than blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fields are separated by %1 here, by %2 on line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more fields than an amount and a count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount %1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount %1 is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount must be a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count is not a whole number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count %1 is not a whole number from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first row is CF0 and its count must be 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2 (the line starts: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2 (the line reads: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this row has a date and the rows above have none: dated and undated rows do not mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this row has no date and the rows above have one: dated and undated rows do not mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more fields than a date and an amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowSheet</name>
    <message>
        <source>there is no row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount of %1 is not a number: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount of %1 must be a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count of %1 must be a whole number from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CF0 is the flow now and counts once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a worksheet holds at most %1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the date of %1 is refused: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowsWindow</name>
    <message>
        <source>The rows in %1 were not taken: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Cash Flows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read as cash flows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Cash Flows as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cash flows could not be saved in %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Cash Flows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk cash flows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cash flows could not be printed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash flows at %1 % per period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NPV: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFV: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRR: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIRR: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYBACK: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash Flows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash flows: amount and count of each row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate in percent per period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From &amp;i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinvestment rate in percent per period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinvest %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net present value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net future value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal rates of return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal rate note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified internal rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discounted payback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NPV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NPV to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFV to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRR %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRR % to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIRR %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIRR % to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payback:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payback to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rate is not a number: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reinvestment rate is not a number: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>period %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rates: choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cash flows cannot be exported: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash flows on their dates at %1 % a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XNPV: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XIRR: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da&amp;ted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dated: each row on a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each row one flow on its date, the rate a year (XNPV, XIRR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the date of CF%1 is refused: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash flows: amount and date of each row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate % a year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate in percent a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XNPV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XIRR % a year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none for dated flows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateCellDelegate</name>
    <message>
        <source>Date of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from a calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the date from a calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a date as YYYY-MM-DD.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatesWindow</name>
    <message>
        <source>To X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a whole number of days, negative to go back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days between two dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days on the 30/360 basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual days to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enters the actual days into X as if typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30/360 days to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enters the 30/360 days into X as if typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30/360 days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A date plus or minus days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days to add, negative to subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resulting date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs two valid dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs a valid date and a number of days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 minus %2 day(s) is outside the range of dates: the result is before 1582-10-15</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %2 day(s) is outside the range of dates: the result is after 9999-12-31</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>as typed: received positive, paid negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as a loan: PV received, payments and FV paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as savings: payments paid, FV received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n is not a positive whole number of periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % per period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cash flow yet: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive %1 now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay %1 now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no payments over %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receive %1 at the beginning of each of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pay %1 at the beginning of each of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receive %1 at the end of each of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pay %1 at the end of each of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receive %1 at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pay %1 at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2 at %3; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FV is read as received because without PV it goes against the payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FV is read as paid because a positive FV goes against PV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FV is read as received because a negative FV goes the way PV goes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FV is read as paid because a positive FV goes with the payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FV is read as received because a negative FV goes against the payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PV is read as received and PMT as paid because the keys take their amounts only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PV is read as received because the keys take its amount only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT is read as paid because the keys take its amount only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as the keys compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramPainter</name>
    <message>
        <source>1 payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically drawn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEG: payments at the beginning of each period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END: payments at the end of each period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramView</name>
    <message>
        <source>Cash-flow diagram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramWindow</name>
    <message>
        <source>Cash-Flow Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reading:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReasons</name>
    <message>
        <source>cannot divide by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the percentage is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no change from a base of zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no share of a total of zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of payments is not whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no loan balance to amortize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than a million payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no whole number of days, principal or rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no valid cost, salvage, life and year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the year is beyond 32767</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the declining-balance factor is not whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the life is not a whole number of years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the year lies beyond the life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no valid cost, salvage, life, factor and year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no periods or no interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no payment and no future value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of periods is not whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no present and no future value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no present value and no payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no interest rate solves these values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too few values to count periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no number of periods solves these values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot take the root of a negative number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero has no negative power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero to the power zero is undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a negative base needs a whole exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the power is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero has no reciprocal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the factorial needs a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the factorial needs a number not below 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the factorial needs a number below 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the exponential is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logarithm needs a number above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logarithm is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data points for a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the x values do not vary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the y values do not vary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a flat line gives no x for a y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the estimate is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data points to average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the weights sum to zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a deviation needs two or more data points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>the printer could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinanceReason</name>
    <message>
        <source>n is not a whole number of periods from 1 to 1,000,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PV does not hold a balance greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT holds no payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result is too large for a double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are no cash flows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 rows of cash flows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CF0 must have a count of 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CF%1: the count must be from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CF%1: the amount is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rate must be a number above -100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no negative flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no positive flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N is 0: there is only CF0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the discounted flows are too small to tell from 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all flows are zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all flows of one sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no root in the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount%1 is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount must be a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count%1 is not a whole number from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first row is CF0 and its count must be 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a date: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 has %3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is outside the calendar: dates start at 1582-10-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is outside the calendar: dates end at 9999-12-31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no date given: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write dates as YYYY-MM-DD, e.g. 2024-01-05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minus %2 days is outside the range of dates: the result is before 1582-10-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plus %2 days is outside the range of dates: the result is after 9999-12-31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT does not cover the interest on the balance in PV, so it is never paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the balance in PV takes more than 1,000,000 payments to pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to 1000000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compoundings a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payments a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rate must be a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an effective rate must be above -100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a figure is too large for a double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rate is so low that it is -100 % effective to a double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a nominal rate at or below -100 % times the compoundings a year is at or below -100 % effective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settlement: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maturity: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settlement must come before maturity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the coupon must be a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the coupon cannot be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the redemption must be a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the redemption cannot be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a bond with no coupon and no redemption pays nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coupons a year must be 1, 2 or 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the day-count basis must be 0 to 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at this yield the last period&apos;s discount, 1 + (DSC/E)(yield/f), is zero or less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at this yield the price is too large for a double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at this yield the price is too small for a double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the yield must be a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the yield must be above -100 % a coupon period (-%1 % a year here)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the price must be a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the price must be above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on this basis settlement counts as the last coupon date, so the price does not depend on the yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no yield above -100 % a coupon period gives a price this high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no yield gives a price this low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the yield for a price this low is too large for a double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not defined for dated flows, which have no periods</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlowChart</name>
    <message>
        <source>Chart of the flows and their running discounted sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each bar: %1 periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Habits</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptStateFile</name>
    <message>
        <source>its folder %1 cannot be created (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk does not hold its lock file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyWords</name>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times twelve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide by twelve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declining-balance depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight-line depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments at the beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum-of-the-years&apos;-digits depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y to the power X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E to the power X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent of total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractional part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y estimate and correlation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X estimate and correlation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange X and Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear financial registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighted mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show seven decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show eight decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show nine decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show four decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show five decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show six decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show one decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show two decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show three decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tape separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a key&apos;s character or press its button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tape scroll bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Zelk Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter keys and shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: a key, a character or a function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the stack works</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the last character typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the keyboard focus to the tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the keyboard focus back to the keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu and keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it does</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste N&amp;umber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Tape &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Tape...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cash-Flow Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Amortization Schedule...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Calculator...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Key Assignments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1: note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberMenu</name>
    <message>
        <source>The clipboard could not be entered as a number: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number could not be entered: the calculator is waiting for a register number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PastedNumber</name>
    <message>
        <source>letters after the number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; after the number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no number to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text is too long to be one number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letters where the number should be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it mixes several kinds of separators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its digits are not grouped by threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its exponent has no digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large for the calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RatesWindow</name>
    <message>
        <source>Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rate given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate in percent a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the rate is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal, compounded m times a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>effective a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>continuous a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compoundings a year, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments a year, p; empty for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rate %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rate &amp;is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compoundings a year (m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Payments a year (p):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal % a year (m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal rate in percent a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective % a year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective rate in percent a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous % a year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous rate in percent a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% per payment period (i):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate in percent per payment period, for i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the compoundings a year: 12 for monthly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a rate in percent, e.g. 6 for 6 %.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterRows</name>
    <message>
        <source>Mean x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegistersWindow</name>
    <message>
        <source>Registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the full value of the chosen register on the clipboard (Ctrl+C)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultRow</name>
    <message>
        <source>To X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enters the figure into X in full, as if typed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleChart</name>
    <message>
        <source>Chart of the balance and the cumulative interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleModel</name>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 paid off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance first falls to 0 or below here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortized earlier with AMORT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchedulePrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Amortization Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by &amp;year (12 periods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule yet: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 payment of %2 on a balance of %3 at %4 % per period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 payments of %2 on a balance of %3 at %4 % per period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Payments at the beginning of each period (BEG):&lt;/b&gt; the first payment reduces the balance before any interest. The AMORT key itself treats each payment as falling at the end of its period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance first falls to 0 or below in &lt;a href=&quot;#paid-off&quot;&gt;period %1&lt;/a&gt; (marked).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the registers describe no schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Schedule as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule could not be saved in %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk amortization schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule could not be printed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment 1 was amortized earlier with AMORT and is shown in grey; the rows after it go on from the balance AMORT left in PV until it is paid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments 1–%1 were amortized earlier with AMORT and are shown in grey; the rows after them go on from the balance AMORT left in PV until it is paid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment 1 was amortized earlier with AMORT; the table starts with payment 2 on the balance AMORT left in PV and goes on until it is paid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments 1–%1 were amortized earlier with AMORT; the table starts with payment %2 on the balance AMORT left in PV and goes on until it is paid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance is paid with payment %1, before the %2 payments in n: the table ends there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last payment is only what is still owed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetMenu</name>
    <message>
        <source>&amp;Registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da&amp;tes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash F&amp;lows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rat&amp;es</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bonds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetWindow</name>
    <message>
        <source>The result could not be entered: the calculator is waiting for a register number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>TOP: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BOT: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateConflict</name>
    <message>
        <source>another program changed it, and that version could not be set aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept state in %1 was changed by another program; that version was set aside as %2, and Zelk&apos;s own state was written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept state in %1 was changed by another program; that version was set aside as %2, but Zelk&apos;s own state could not be written: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>&quot;%1&quot; must hold %2 numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds something that is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;flows&quot; is not a cash-flow worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a complete JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a Zelk state file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no format version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it comes from a newer version of Zelk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format version is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;lastx&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;begin&quot; is not true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;decimals&quot; is not a whole number from 1 to 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;tape&quot; is not text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tape is longer than its limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is far too large to be a Zelk state file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;bond&quot; is not a bond worksheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateKeeper</name>
    <message>
        <source>Another Zelk (zelk-batch or a window) is using the kept state in %1, so this window starts fresh and keeps nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk cannot keep its state in %1: %2, so this window keeps nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept state in %1 could not be used because %2, and as it could not be set aside either, Zelk starts fresh and keeps nothing this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept state in %1 could not be used because %2, so Zelk starts fresh; the file was set aside as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk cannot keep its state in %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateLock</name>
    <message>
        <source>cannot create its lock file %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program holds its lock file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To X</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>Save Tape As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape could not be saved in %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TapePrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape could not be printed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Indicators</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
