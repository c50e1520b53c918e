<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DatesWindow</name>
    <message numerus="yes">
        <source>%1 minus %2 day(s) is outside the range of dates: the result is before 1582-10-15</source>
        <translation>
            <numerusform>%1 minus %2 day is outside the range of dates: the result is before 1582-10-15</numerusform>
            <numerusform>%1 minus %2 days is outside the range of dates: the result is before 1582-10-15</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 plus %2 day(s) is outside the range of dates: the result is after 9999-12-31</source>
        <translation>
            <numerusform>%1 plus %2 day is outside the range of dates: the result is after 9999-12-31</numerusform>
            <numerusform>%1 plus %2 days is outside the range of dates: the result is after 9999-12-31</numerusform>
        </translation>
    </message>
</context>
</TS>
