# Four-function work, as a person would type it.
$ 6 3 -
          0.00
             6
             3
          3.00

$ 200 15%+
          0.00
           200
            15
         30.00
        230.00

$ --display 1\n0/
ERROR
[exit 1]

$ --display 1\n0/5
5

$ --display t4 2\n3/
0.666667

$ --display t4 22\n7/
3.1429

$ 12u3
          0.00
            12
--------------
             3

# A bill paid in parts comes to 0.00, with no rounding noise left over.
$ 504.99\n375-35-5-30-59.99-
          0.00
        504.99
           375
        129.99
            35
         94.99
             5
         89.99
            30
         59.99
         59.99
          0.00
