A01V3      02                              Test Meet Manager   9.1                                                                                              
B1         Spring Open                                                               Fresno                          USA 0520202405212024                       
C1         PCABCDAqua Bears                                                                                                                USA       X          
D0         Smith, John                 REG1            03152012  M   501  1 111205202024   30.00Y   31.00Y            30.50Y 1 4 2 5  3  1                      
D3USA-12345                                                                                                                                                     
G0                                                     1 2  25C   15.00   30.50                                                                F                
E0         A        F 2007  5 UNOV16005212024 2:00.00Y                   2:01.00Y     2 3     1                                                                 
F0                    One, Ann                                   01012010  F  1                                                                                 
G0                                                     1 1  50C   30.00                                                                        F                
Z01                                                                                                                                                             
